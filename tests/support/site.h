#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <string>
#include <thread>

namespace support {

// Runs a server, whose routes are set, on a free loopback port.
class Site {
 public:
  explicit Site(httplib::Server& server)
      : server_(server),
        address_(fmt::format("127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"))),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Site() { server_.stop(); }

  const std::string& Address() const { return address_; }
  std::string Url(std::string_view path) const {
    return fmt::format("http://{}{}", address_, path);
  }

 private:
  httplib::Server& server_;
  std::string address_;
  std::jthread thread_;
};

}  // namespace support
