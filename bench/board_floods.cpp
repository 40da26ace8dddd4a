#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "bench.h"
#include "support/server_process.h"

// What each flood on the web port costs the honest player on 127.0.0.1, who asks for the version
// page ten times a second, and what it earns the attacker on 127.0.0.2 and up.
namespace bench {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kFloodTime = 8s;

int Open(uint16_t port, const std::string& from) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{AF_INET, 0, {}};
  inet_pton(AF_INET, from.c_str(), &address.sin_addr);
  bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  address.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return socket;
}

// Keeps `count` sockets open from `from`, each sending `bytes` and then nothing, and opens another
// as soon as the server closes one.
void Hold(std::stop_token stop, uint16_t port, std::string from, int count, std::string bytes,
          std::atomic<long>& opened) {
  std::vector<pollfd> sockets;
  const auto open = [&] {
    ++opened;
    const int socket = Open(port, from);
    return pollfd{socket, POLLIN | POLLOUT};
  };
  for (int i = 0; i < count; ++i) sockets.push_back(open());
  char sink[4096];
  while (!stop.stop_requested()) {
    poll(sockets.data(), sockets.size(), 50);
    for (pollfd& each : sockets) {
      if ((each.revents & POLLOUT) && (each.events & POLLOUT)) {
        send(each.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        each.events = POLLIN;
      }
      if (!(each.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t got = recv(each.fd, sink, sizeof sink, MSG_DONTWAIT);
      if (got > 0 || (got < 0 && errno == EAGAIN)) continue;
      close(each.fd);
      each = open();
    }
  }
  for (const pollfd& each : sockets) close(each.fd);
}

struct Honest {
  double medianMs = 0;
  double longestMs = 0;
  int failed = 0;
};

Honest AskForTheVersion(uint16_t port, Clock::duration during) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(10s);
  client.set_read_timeout(10s);
  std::vector<double> times;
  Honest honest;
  for (const auto end = Clock::now() + during; Clock::now() < end;) {
    bool served = false;
    times.push_back(Milliseconds([&] {
      const auto result = client.Get("/version");
      served = result && result->status == 200;
    }));
    honest.failed += !served;
    std::this_thread::sleep_for(100ms);
  }
  std::ranges::sort(times);
  honest.medianMs = times[times.size() / 2];
  honest.longestMs = times.back();
  return honest;
}

void ReportHonest(std::string_view flood, const Honest& honest) {
  Report(fmt::format("boards.{}.honest_version_median", flood), honest.medianMs, "ms");
  Report(fmt::format("boards.{}.honest_version_longest", flood), honest.longestMs, "ms");
  Report(fmt::format("boards.{}.honest_version_failed", flood), honest.failed, "requests");
}

// `count` sockets from each of four addresses, as four threads of one attacker.
void Flood(std::string_view name, int count, const std::string& bytes) {
  const support::ServerProcess server;
  std::atomic<long> opened = 0;
  std::vector<std::jthread> attackers;
  for (int i = 0; i < 4; ++i) {
    attackers.emplace_back(Hold, server.Port(), fmt::format("127.0.0.{}", 2 + i), count / 4, bytes,
                           std::ref(opened));
  }
  std::this_thread::sleep_for(500ms);
  ReportHonest(name, AskForTheVersion(server.Port(), kFloodTime));
  attackers.clear();
  const double seconds = std::chrono::duration<double>(kFloodTime + 500ms).count();
  Report(fmt::format("boards.{}.attacker_connects", name), opened / seconds, "per s");
}

// One address posting new records as fast as the server answers.
void Spam() {
  const support::ServerProcess server;
  std::atomic<long> stored = 0, sent = 0;
  std::jthread spammer([&](std::stop_token stop) {
    for (long player = 1; !stop.stop_requested(); ++player) {
      const std::string body =
          fmt::format(R"({{"id":"00000000-0000-4000-8000-{:012}","nama":"spam","pangkat":{}}})",
                      player, player);
      const std::string request = fmt::format(
          "POST /board/global HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
      const int socket = Open(server.Port(), "127.0.0.2");
      pollfd watch{socket, POLLOUT};
      poll(&watch, 1, 1000);
      send(socket, request.data(), request.size(), MSG_NOSIGNAL);
      watch.events = POLLIN;
      char status[13] = {};
      if (poll(&watch, 1, 1000) > 0 && recv(socket, status, 12, MSG_WAITALL) == 12) {
        stored += std::string_view(status).ends_with("200");
      }
      ++sent;
      close(socket);
    }
  });
  ReportHonest("post_spam", AskForTheVersion(server.Port(), kFloodTime));
  spammer.request_stop();
  spammer.join();
  const double seconds = std::chrono::duration<double>(kFloodTime).count();
  Report("boards.post_spam.attacker_tries", sent / seconds, "per s");
  Report("boards.post_spam.attacker_stored", stored / seconds, "per s");
}

}  // namespace

void BoardFloods() {
  Flood("idle_flood", 6000, "");
  Flood("huge_claims", 2000,
        "POST /board/0 HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n" + std::string(100, '{'));
  Spam();
}

}  // namespace bench
