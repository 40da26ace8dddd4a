#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "wire/host.h"

namespace server {

struct RoomServerOptions {
  std::string bind = "127.0.0.1";
  uint16_t port = 0;      // 0 takes any free one
  size_t maxUsers = 500;  // per application identifier
  // What one client may send; each message also counts as 64 bytes. Ten times what a match needs.
  double bytesPerSecond = 128 * 1024;
  std::chrono::milliseconds patience = wire::kPatience;
  // The application identifiers served; none at all serves any.
  std::set<std::string, std::less<>> applications;
  // Per address. Its `handshake` is also the time that a client has to say hello.
  wire::Admission admission;
  // How often a lobby may be sent its room list, which goes only to those who have not seen it.
  std::chrono::milliseconds roomListEvery{250};
  // Called on the server's thread, for each client that is turned away.
  std::function<void(std::string_view)> log = [](std::string_view) {};
};

// Serves rooms on a thread of its own for as long as it lives.
class RoomServer {
 public:
  // Throws `std::runtime_error` when the address cannot be bound.
  explicit RoomServer(RoomServerOptions options = {});
  ~RoomServer();

  uint16_t Port() const { return port_; }

 private:
  class Loop;

  std::unique_ptr<Loop> loop_;
  uint16_t port_;
};

}  // namespace server
