/*
 * Lets a test exchange raw UDP datagrams with something on the same machine. The constructor binds
 * a non-blocking socket and keeps the port the system gave it, so that a peer can be told where to
 * answer. Send and Receive then share that one descriptor until the destructor closes it.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace support {

// A bare datagram socket on a free port of a loopback address, which sends to 127.0.0.1.
// Nothing here waits.
class UdpSocket {
 public:
  struct Datagram {
    uint16_t fromPort;
    std::vector<uint8_t> bytes;
  };

  explicit UdpSocket(const char* from = "127.0.0.1")
      : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = Loopback(0);
    inet_pton(AF_INET, from, &address.sin_addr);
    socklen_t size = sizeof address;
    // Binding to port 0 lets the system choose, and getsockname writes its choice back into the
    // same address, from which the port is read below.
    if (bind(socket_, Generic(address), size) || getsockname(socket_, Generic(address), &size)) {
      throw std::runtime_error("no loopback port");
    }
    port_ = ntohs(address.sin_port);
  }
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket() { close(socket_); }

  uint16_t Port() const { return port_; }

  void Send(uint16_t toPort, std::span<const uint8_t> bytes) const {
    sockaddr_in address = Loopback(toPort);
    sendto(socket_, bytes.data(), bytes.size(), 0, Generic(address), sizeof address);
  }

  std::optional<Datagram> Receive() const {
    uint8_t buffer[4096];
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const ssize_t length = recvfrom(socket_, buffer, sizeof buffer, 0, Generic(address), &size);
    // An empty queue and a real error both end here; a length of 0 is an empty datagram and is
    // returned as one.
    if (length < 0) return std::nullopt;
    return Datagram{ntohs(address.sin_port), {buffer, buffer + length}};
  }

 private:
  static sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }
  static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  int socket_;
  uint16_t port_;
};

}  // namespace support
