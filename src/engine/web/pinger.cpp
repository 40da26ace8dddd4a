/*
 * Measures how long a host takes to answer, off the game's thread. Send makes a handle with its
 * Reply and starts a detached thread, where Measure resolves the host and runs one Probe after
 * another over its addresses until one succeeds. The result goes into the Reply's promise and
 * reaches the handle through a later Poll. Dropping the handle expires the Reply, which ends the
 * wait for an answer early.
 */
#include "engine/web/pinger.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "engine/web/address.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Reply = Mailbox<int>::Reply;

constexpr int kNoReply = -1;
constexpr uint16_t kHttpsPort = 443;
constexpr auto kTimeLimit = std::chrono::seconds(5);
constexpr int kCancelCheckMs = 100;

// One attempt to reach one address, under way from construction.
class Probe {
 public:
  Probe(const addrinfo& target, bool anyService) : anyService_(anyService) {
    constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    const bool v6 = target.ai_family == AF_INET6;
    if (anyService) {
      socket_ = socket(target.ai_family, SOCK_DGRAM | kFlags, v6 ? +IPPROTO_ICMPV6 : +IPPROTO_ICMP);
    }
    echo_ = socket_ >= 0;
    if (!echo_) socket_ = socket(target.ai_family, SOCK_STREAM | kFlags, 0);
    // The socket does not block, so EINPROGRESS means the connection is under way. If no socket
    // could be opened, connect fails too and sent_ stays false.
    sent_ = connect(socket_, target.ai_addr, target.ai_addrlen) == 0 || errno == EINPROGRESS;
    if (sent_ && echo_) {
      // The system fills in the identifier and the checksum, and passes on only the reply.
      const uint8_t request[8] = {static_cast<uint8_t>(v6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO)};
      sent_ = send(socket_, request, sizeof request, 0) > 0;
    }
  }
  Probe(const Probe&) = delete;
  ~Probe() {
    if (socket_ >= 0) close(socket_);
  }

  bool AnsweredBy(Clock::time_point deadline, const Reply& reply) const {
    pollfd watch{socket_, static_cast<short>(echo_ ? POLLIN : POLLOUT)};
    while (sent_ && Clock::now() < deadline && !reply.Cancelled()) {
      // Waits in slices of 100 ms so that a dropped handle is noticed soon. An error wakes poll as
      // well, so Succeeded has to tell the two apart.
      if (poll(&watch, 1, kCancelCheckMs) > 0) return Succeeded();
    }
    return false;
  }

 private:
  bool Succeeded() const {
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size);
    // A host that refuses the connection has answered all the same.
    return error == 0 || (anyService_ && error == ECONNREFUSED);
  }

  bool anyService_;
  int socket_ = -1;
  bool echo_;
  bool sent_;
};

int Measure(const Address& address, const Reply& reply) {
  // Set before the look-up and shared by all addresses: if the first uses up 4 s, at most 1 s is
  // left for the rest.
  const Clock::time_point deadline = Clock::now() + kTimeLimit;
  const std::string port = std::to_string(address.port ? address.port : kHttpsPort);
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* targets = nullptr;
  if (getaddrinfo(address.host.c_str(), port.c_str(), &hints, &targets) != 0) return kNoReply;
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(targets, freeaddrinfo);

  for (const addrinfo* target = targets; target; target = target->ai_next) {
    const Clock::time_point start = Clock::now();
    if (Probe(*target, address.port == 0).AnsweredBy(deadline, reply)) {
      // Whole milliseconds, rounded down and without the look-up: 12.7 ms gives 12.
      return (Clock::now() - start) / std::chrono::milliseconds(1);
    }
  }
  return kNoReply;
}

}  // namespace

Ping Pinger::Send(std::string_view address) {
  auto [ping, reply] = mailbox_.Expect();
  if (const auto target = Address::Parse(address)) {
    // Detached, because a name look-up cannot be interrupted; it shares nothing but its reply.
    const auto work = [](Address to, Reply back) { back.promise.set_value(Measure(to, back)); };
    std::thread(work, *target, std::move(reply)).detach();
  } else {
    reply.promise.set_value(kNoReply);
  }
  return ping;
}

}  // namespace engine
