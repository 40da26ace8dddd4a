#include <fmt/format.h>

#include <list>
#include <thread>

#include "bench.h"
#include "rooms/crowd.h"
#include "support/connect_flood.h"
#include "support/server_process.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using support::Caller;

constexpr auto kGiveUp = 10s;
constexpr auto kHeadStart = 500ms;
constexpr auto kFlood = 3s;
// As often as a player who tries again and again; the server limits how fast an address opens.
constexpr auto kHonestEvery = 300ms;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void StepAll(std::list<Caller>& callers) {
  for (Caller& caller : callers) caller.Step();
}

// Runs `meanwhile` for a while, and all the time connects from 127.0.0.1 every `kHonestEvery`.
// Reports the slowest connect, from dialling to the server's welcome, where one that is never
// welcomed counts as `kGiveUp`, and the server's processor time meanwhile.
void HonestConnects(const std::string& flood, const support::ServerProcess& server,
                    const std::function<void()>& meanwhile) {
  const auto runUntil = [&](const std::function<bool()>& done, const std::function<void()>& step) {
    for (; !done(); std::this_thread::sleep_for(1ms)) {
      step();
      meanwhile();
    }
  };
  const auto past = [](Clock::time_point time) { return [=] { return Clock::now() >= time; }; };
  const Clock::time_point end = Clock::now() + kHeadStart + kFlood;
  runUntil(past(end - kFlood), [] {});
  const double cpuBefore = CpuSeconds(server.CpuClock());
  const Clock::time_point flooded = Clock::now();
  double slowest = 0;
  for (Clock::time_point start = Clock::now(); start < end; start += kHonestEvery) {
    runUntil(past(start), [] {});
    Caller ani("127.0.0.1", server.Port(), ServedApplication());
    runUntil([&] { return ani.welcomed || ani.Ended() || Clock::now() - start > kGiveUp; },
             [&] { ani.Step(); });
    slowest = std::max(slowest, ani.welcomed ? MillisecondsSince(start) : 1000.0 * kGiveUp.count());
    start = std::max(start, Clock::now() - kHonestEvery);
  }
  const double cpu = (CpuSeconds(server.CpuClock()) - cpuBefore) / MillisecondsSince(flooded);
  Report(fmt::format("rooms.{}.honest_connect_slowest", flood), slowest, "ms");
  Report(fmt::format("rooms.{}.server_cpu", flood), 100 * 1000 * cpu, "%");
}

std::list<Caller> Callers(size_t count, uint16_t port,
                          const std::function<std::string(size_t)>& from,
                          const std::function<std::string(size_t)>& application,
                          const std::function<std::vector<wire::Request>(size_t)>& then = {}) {
  std::list<Caller> callers;
  for (size_t i = 0; i < count; ++i) {
    callers.emplace_back(from(i).c_str(), port, application(i),
                         then ? then(i) : std::vector<wire::Request>{});
  }
  return callers;
}

void HalfOpen(const support::ServerProcess& server) {
  const uint16_t port = server.Port();
  support::HalfOpenFlood flood("127.0.0.2", 16);
  size_t sent = 0;
  const Clock::time_point start = Clock::now();
  HonestConnects("half_open", server, [&] {
    flood.Send(port, 20);
    sent += 20;
  });
  const double seconds = MillisecondsSince(start) / 1000;
  constexpr size_t kDatagramBytes = 28 + 52;  // with the IP and UDP headers
  Report("rooms.half_open.attacker_rate", sent * kDatagramBytes / seconds / 1024, "KB/s");
  Report("rooms.half_open.places_taken", flood.Answered().size(), "connects");
}

// 600 clients from one address: under made-up application identifiers, then under a real one.
void OneAddress(const support::ServerProcess& server) {
  for (const bool madeUp : {true, false}) {
    std::list<Caller> callers = Callers(
        600, server.Port(), [](size_t) { return "127.0.0.2"; },
        [&](size_t i) { return madeUp ? fmt::format("made-up-{}", i) : ServedApplication(); });
    const std::string name = madeUp ? "made_up_ids" : "one_address";
    HonestConnects(name, server, [&] { StepAll(callers); });
    Report(fmt::format("rooms.{}.users_admitted", name),
           std::ranges::count_if(callers, &Caller::welcomed), "users");
  }
}

// 480 rooms with the longest names, and a client that keeps creating and leaving one more.
void RoomListChurn(const support::ServerProcess& server) {
  const uint16_t port = server.Port();
  std::list<Caller> holders = Callers(
      480, port, [](size_t i) { return fmt::format("127.0.0.{}", 3 + i % 16); },
      [](size_t) { return ServedApplication(); },
      [](size_t i) {
        return std::vector<wire::Request>{
            wire::EnterRoom{.name = fmt::format("{:0>{}}", i, wire::kMaxName), .maxPlayers = 4}};
      });
  const auto seatedBy = Clock::now() + 20s;
  while (Clock::now() < seatedBy && std::ranges::count_if(holders, &Caller::welcomed) < 480) {
    StepAll(holders);
    std::this_thread::sleep_for(1ms);
  }
  const wire::EnterRoom churn{.name = "churn", .maxPlayers = 2};
  size_t churns = 0;
  std::list<Caller> churner;
  churner.emplace_back("127.0.0.2", port, ServedApplication(), std::vector<wire::Request>{churn},
                       [&](Caller& self, const wire::Event& event) {
                         if (std::holds_alternative<wire::RoomEntered>(event)) {
                           self.Ask(wire::LeaveRoom{});
                         } else if (std::holds_alternative<wire::RoomLeft>(event)) {
                           self.Ask(churn);
                           ++churns;
                         }
                       });
  std::list<Caller> viewer;
  viewer.emplace_back("127.0.0.1", port, ServedApplication(),
                      std::vector<wire::Request>{wire::JoinLobby{}});
  const auto everyone = [&] {
    StepAll(holders);
    StepAll(churner);
    StepAll(viewer);
  };
  for (const auto end = Clock::now() + 1s; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
    everyone();
  }
  const size_t bytesBefore = viewer.front().bytes;
  const size_t churnsBefore = churns;
  const Clock::time_point start = Clock::now();
  HonestConnects("list_churn", server, everyone);
  const double seconds = MillisecondsSince(start) / 1000;
  Report("rooms.list_churn.rooms", std::ranges::count_if(holders, &Caller::welcomed), "rooms");
  Report("rooms.list_churn.attacker_rooms", (churns - churnsBefore) / seconds, "rooms/s");
  Report("rooms.list_churn.viewer_receives", (viewer.front().bytes - bytesBefore) / seconds / 1024,
         "KB/s");
}

}  // namespace

void Floods() {
  {
    const support::ServerProcess server;
    HonestConnects("calm", server, [] {});
  }
  for (void (*flood)(const support::ServerProcess&) : {HalfOpen, OneAddress, RoomListChurn}) {
    const support::ServerProcess server;
    flood(server);
  }
}

}  // namespace bench
