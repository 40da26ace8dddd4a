#pragma once

#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "wire/host.h"

namespace engine {

// One connection to a room server, from the name lookup to its end. Nothing here waits. A thread
// answers the server while no frames run, so a long load or a dragged window costs no one a match.
class ServerLink final : wire::Host::Listener {
 public:
  struct Arrivals {
    std::vector<wire::Bytes> packets;
    std::optional<wire::DisconnectCause> end;  // comes after the packets
  };

  // `greeting` is the first thing sent once the connection stands.
  ServerLink(std::string host, uint16_t port, wire::Bytes greeting,
             std::chrono::milliseconds patience);

  Arrivals Receive();
  void Queue(wire::Channel channel, wire::ByteView message);
  void Flush();

 private:
  void KeepAlive(std::stop_token stop);
  void Service();
  void Dial();

  void OnConnected(wire::PeerId peer) override;
  void OnPacket(wire::PeerId peer, wire::ByteView packet) override;
  void OnLost(wire::PeerId peer, wire::DisconnectCause cause) override;

  const wire::Bytes greeting_;
  const std::chrono::milliseconds patience_;
  const std::chrono::steady_clock::time_point answerBy_;

  std::mutex mutex_;  // guards everything below
  std::future<std::optional<wire::Address>> lookup_;
  std::unique_ptr<wire::Host> host_;
  bool answered_ = false;
  std::optional<wire::DisconnectCause> end_;
  std::vector<wire::Bytes> packets_;
  size_t unreadBytes_ = 0;
  std::jthread keepAlive_;
};

}  // namespace engine
