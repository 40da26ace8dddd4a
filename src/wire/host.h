#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "wire/admission.h"
#include "wire/codec.h"

struct _ENetHost;

namespace wire {

using PeerId = size_t;

// Messages on the reliable channel all arrive, in order. The stream drops what is lost or late.
enum class Channel : uint8_t { Reliable, Stream };

// Holds the longest room list, and the fullest room with all its players' properties.
constexpr size_t kMaxPacket = 64 * 1024;

// How long the other end may stay silent before it counts as gone.
constexpr std::chrono::milliseconds kPatience{6000};

struct Address {
  uint32_t ip = 0;  // IPv4, in network byte order
  uint16_t port = 0;
};

// May block on the name service.
std::optional<Address> Resolve(const std::string& host, uint16_t port);

// One UDP socket with its connections, whose memory stays bounded whatever arrives.
class Host {
 public:
  class Listener {
   public:
    virtual void OnConnected(PeerId peer) = 0;
    virtual void OnPacket(PeerId peer, ByteView packet) = 0;
    // May also follow a `Drop`, and a dial that was never answered.
    virtual void OnLost(PeerId peer, DisconnectCause cause) = 0;

   protected:
    ~Listener() = default;
  };

  // Both give null when no socket can be had. The dialled server is peer 0.
  static std::unique_ptr<Host> Listen(Address address, size_t peers, Admission admission = {},
                                      std::chrono::milliseconds patience = kPatience);
  // From `local` when it names an address; from any otherwise.
  static std::unique_ptr<Host> Dial(Address server, std::chrono::milliseconds patience = kPatience,
                                    Address local = {});

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  // Tells every peer, without waiting for an answer.
  ~Host();

  uint16_t Port() const;

  // Reports what has arrived and keeps the connections alive. Never waits.
  void Service(Listener& listener);
  // What is queued between two flushes travels as one packet, if it fits.
  void Queue(PeerId peer, Channel channel, ByteView message);
  void Flush();
  void Drop(PeerId peer, DisconnectCause cause);

 private:
  using Outbox = std::array<Bytes, 2>;
  // When something last came from each peer, in ENet's time, and ENet's count of it then.
  struct Heard {
    uint32_t bytes = 0;
    uint32_t at = 0;
  };

  Host(_ENetHost* host, DisconnectCause farewell, std::chrono::milliseconds patience,
       std::optional<Doorman> doorman = {});

  void Send(PeerId peer, Channel channel);
  void DropSilentAndClogged(Listener& listener);

  _ENetHost* host_;
  DisconnectCause farewell_;
  std::chrono::milliseconds patience_;
  std::optional<Doorman> doorman_;  // for a host that listens
  std::vector<Outbox> outboxes_;
  std::vector<PeerId> waiting_;  // peers with something queued
  std::vector<Heard> heard_;
  uint32_t checkedAt_ = 0;
};

}  // namespace wire
