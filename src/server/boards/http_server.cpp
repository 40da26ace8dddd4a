#include "server/boards/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kLongestRequest = 16 << 10;
constexpr auto kConnectionTime = 10s;
// After the answer, how long a client has to close before we do.
constexpr auto kLinger = 1s;
// Rooms come first when the processor is short.
constexpr int kNiceness = 5;

class BoundedStream : public httplib::Stream {
 public:
  BoundedStream(int socket, std::string address) : socket_(socket), address_(std::move(address)) {}

  bool is_readable() const override { return next_ < size_ || Await(POLLIN); }
  bool is_writable() const override { return Await(POLLOUT); }

  ssize_t read(char* bytes, size_t wanted) override {
    if (next_ == size_) {
      if (size_ == kLongestRequest || !Await(POLLIN)) return -1;
      const ssize_t count = recv(socket_, request_ + size_, kLongestRequest - size_, 0);
      if (count <= 0) return count;
      size_ += count;
    }
    const size_t count = std::min(wanted, size_ - next_);
    std::copy_n(request_ + next_, count, bytes);
    next_ += count;
    return count;
  }

  ssize_t write(const char* bytes, size_t size) override {
    return Await(POLLOUT) ? send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
  }

  // Closing on unread input resets the connection, and the client could lose our answer.
  void Drain() {
    shutdown(socket_, SHUT_WR);
    deadline_ = std::min(deadline_, Clock::now() + kLinger);
    while (Await(POLLIN) && recv(socket_, request_, kLongestRequest, 0) > 0) {
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = address_;
    port = 0;
  }
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

 private:
  bool Await(short event) const {
    const auto left = (deadline_ - Clock::now()) / 1ms;
    pollfd watch{socket_, event};
    return left > 0 && poll(&watch, 1, left) > 0;
  }

  int socket_;
  std::string address_;
  Clock::time_point deadline_ = Clock::now() + kConnectionTime;
  char request_[kLongestRequest];
  size_t next_ = 0;
  size_t size_ = 0;
};

// What one client is counted by: its IPv4 address, or the network part of its IPv6 one, which
// a single home or phone is given whole.
std::string AddressOf(const sockaddr_storage& peer) {
  char text[INET6_ADDRSTRLEN] = {};
  if (peer.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    return text;
  }
  in6_addr address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
  if (IN6_IS_ADDR_V4MAPPED(&address)) {
    inet_ntop(AF_INET, &address.s6_addr[12], text, sizeof text);
    return text;
  }
  std::fill(std::begin(address.s6_addr) + 8, std::end(address.s6_addr), 0);
  inet_ntop(AF_INET6, &address, text, sizeof text);
  return std::string(text) + "/64";
}

// Ranges, compressed answers and form uploads would let a small request cost a lot.
void DropExtras(httplib::Request& request) {
  request.ranges.clear();
  request.headers.erase("Accept-Encoding");
  request.headers.erase("Content-Type");
}

}  // namespace

HttpServer::~HttpServer() {
  if (!acceptor_.joinable()) return;
  acceptor_.request_stop();
  shutdown(svr_sock_, SHUT_RDWR);
  acceptor_.join();
  close(svr_sock_);
}

uint16_t HttpServer::Start(const std::string& address, uint16_t port) {
  set_tcp_nodelay(true);
  // httplib's own options would let a second server share the port.
  set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot bind TCP {}:{}", address, port));
  ::listen(svr_sock_, SOMAXCONN);  // httplib asks for a backlog of 5
  acceptor_ = std::jthread([this](std::stop_token stop) { AcceptClients(stop); });
  return bound;
}

std::optional<uint64_t> ClaimedLength(const httplib::Request& request) {
  const auto [first, end] = request.headers.equal_range("Content-Length");
  if (first == end) return 0;
  const std::string& claim = first->second;
  const bool plain = std::next(first) == end && !claim.empty() && claim.size() <= 18 &&
                     std::ranges::all_of(claim, [](unsigned char c) { return std::isdigit(c); });
  return plain ? std::optional(std::stoull(claim)) : std::nullopt;
}

void HttpServer::AcceptClients(std::stop_token stop) {
  // On Linux this lowers the calling thread and those it starts, not the process.
  std::ignore = nice(kNiceness);
  Crowd crowd(limits_);
  while (!stop.stop_requested()) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket =
        accept4(svr_sock_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      if (!stop.stop_requested()) std::this_thread::sleep_for(10ms);  // out of descriptors
      continue;
    }
    const std::string address = AddressOf(peer);
    crowd.Admit(socket, address, [=, this] { Serve(socket, address); });
  }
}

void HttpServer::Serve(int socket, const std::string& address) {
  BoundedStream stream(socket, address);
  bool cut = false;
  const auto setUp = [&](httplib::Request& request) {
    DropExtras(request);
    const std::optional<uint64_t> claimed = ClaimedLength(request);
    cut = !claimed || *claimed > longestBody_;
  };
  bool closedByClient = false;
  process_request(stream, /*close_connection=*/true, closedByClient, setUp);
  // A body that will not be read is not waited for.
  if (cut) {
    shutdown(socket, SHUT_RDWR);
  } else {
    stream.Drain();
  }
}

}  // namespace server
