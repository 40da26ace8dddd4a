#include "server/boards/http_server.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <list>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kMostConnections = 256;
constexpr size_t kLongestRequest = 16 << 10;
constexpr auto kConnectionTime = 10s;
// No connection makes way for another before it has had this long.
constexpr auto kFairChance = 500ms;
// Rooms come first when the processor is short.
constexpr int kNiceness = 5;

class BoundedStream : public httplib::Stream {
 public:
  explicit BoundedStream(int socket) : socket_(socket) {}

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
    while (Await(POLLIN) && recv(socket_, request_, kLongestRequest, 0) > 0) {
    }
  }

  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

 private:
  bool Await(short event) const {
    const auto left = (deadline_ - Clock::now()) / 1ms;
    pollfd watch{socket_, event};
    return left > 0 && poll(&watch, 1, left) > 0;
  }

  int socket_;
  Clock::time_point deadline_ = Clock::now() + kConnectionTime;
  char request_[kLongestRequest];
  size_t next_ = 0;
  size_t size_ = 0;
};

// Owns a client's socket and the thread that serves it; destroying it cuts the client off.
class Connection {
 public:
  Connection(int socket, std::future<void> served) : socket_(socket), served_(std::move(served)) {}
  Connection(const Connection&) = delete;
  ~Connection() {
    shutdown(socket_, SHUT_RDWR);
    served_.wait();
    close(socket_);
  }

  bool Ended() const { return served_.wait_for(0s) == std::future_status::ready; }
  void AwaitFairChance() const { served_.wait_until(opened_ + kFairChance); }

 private:
  int socket_;
  std::future<void> served_;
  Clock::time_point opened_ = Clock::now();
};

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

void HttpServer::AcceptClients(std::stop_token stop) {
  // On Linux this lowers the calling thread and those it starts, not the process.
  std::ignore = nice(kNiceness);
  std::list<Connection> connections;
  while (!stop.stop_requested()) {
    const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    connections.remove_if([](const Connection& connection) { return connection.Ended(); });
    if (socket < 0) {
      if (!stop.stop_requested()) std::this_thread::sleep_for(10ms);  // out of descriptors
      continue;
    }
    if (connections.size() == kMostConnections) {
      connections.front().AwaitFairChance();
      connections.pop_front();
    }
    try {
      connections.emplace_back(socket,
                               std::async(std::launch::async, [=, this] { Serve(socket); }));
    } catch (const std::system_error&) {  // out of threads
      close(socket);
    }
  }
}

void HttpServer::Serve(int socket) {
  BoundedStream stream(socket);
  bool closedByClient = false;
  process_request(stream, /*close_connection=*/true, closedByClient, DropExtras);
  stream.Drain();
}

}  // namespace server
