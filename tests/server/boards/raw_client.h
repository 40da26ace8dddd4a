#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

namespace server {

// A TCP client on a loopback address of its choosing, which says what it likes and then stays.
class RawClient {
 public:
  RawClient(uint16_t port, std::string_view bytes, const char* from = "127.0.0.1") {
    // Another test's crowd on the same source address can leave the port that bind chose taken
    // for this destination, so a refused connect is tried again on a fresh socket.
    int fault = 0;
    for (int tries = 0; tries < 3; ++tries) {
      if (tries > 0) {
        close(socket_);
        socket_ = socket(AF_INET, SOCK_STREAM, 0);
      }
      if (Connect(port, from)) {
        send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return;
      }
      fault = errno;
    }
    ADD_FAILURE() << "could not connect from " << from << ": " << std::strerror(fault);
  }
  RawClient(const RawClient&) = delete;
  ~RawClient() { close(socket_); }

  // The answer's status, or empty when none comes within a few seconds.
  std::string Status() const {
    char line[13] = {};
    const timeval patience{5, 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (recv(socket_, line, sizeof line - 1, MSG_WAITALL) != sizeof line - 1) return "";
    return line + std::strlen("HTTP/1.1 ");
  }

  // Whether the server has closed the connection, once it has had `patience` to do so.
  bool ClosedWithin(std::chrono::milliseconds patience) const {
    pollfd watch{socket_, POLLIN};
    const auto end = std::chrono::steady_clock::now() + patience;
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (poll(&watch, 1, std::max<int>(left.count(), 0)) <= 0) return false;
      char bytes[4096];
      if (recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
    }
  }

 private:
  bool Connect(uint16_t port, const char* from) {
    sockaddr_in address{AF_INET, 0, {}};
    inet_pton(AF_INET, from, &address.sin_addr);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      return false;
    }
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

inline std::string PostText(const std::string& path, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

}  // namespace server
