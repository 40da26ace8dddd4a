#include "rooms/crowd.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <thread>

#include "game/common/settings.h"
#include "wire/host.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr size_t kThreads = 3;
// Players come from many addresses, and the server holds only so many connections for each.
constexpr size_t kAddresses = 16;

// A `RoomClient` would bring a thread of its own, four hundred times over.
class Client final : wire::Host::Listener {
 public:
  Client(Relay relay, wire::Address server, wire::Address local, std::string room, uint8_t roomSize)
      : relay_(relay),
        enter_{.name = std::move(room), .maxPlayers = roomSize},
        host_(wire::Host::Dial(server, wire::kPatience, local)) {
    if (!host_) throw std::runtime_error("no socket for a client");
    Service();
  }

  bool Seated() const { return seated_; }
  const std::vector<int32_t>& RelayMicroseconds() const { return relayMicroseconds_; }

  void Schedule(Clock::time_point first, Clock::duration period, long calls) {
    nextCall_ = first;
    period_ = period;
    callsLeft_ = calls;
  }

  void Service() {
    host_->Service(*this);
    if (callsLeft_ > 0 && Clock::now() >= nextCall_) {
      nextCall_ += period_;
      --callsLeft_;
      const wire::Call call{{1, 1}, "SetWalkAndFacing", {true, Microseconds()}};
      // The bare relay stamps nothing, so it is handed what the receivers expect.
      Queue(relay_ == Relay::Bare ? wire::EncodeEvent(wire::From<wire::Call>{1, call})
                                  : wire::EncodeRequest(call));
    }
    host_->Flush();
  }

 private:
  static int32_t Microseconds() {
    return static_cast<int32_t>(Clock::now().time_since_epoch() / 1us);
  }

  void Queue(const wire::Bytes& message) { host_->Queue(0, wire::Channel::Reliable, message); }

  void OnConnected(wire::PeerId) override {
    seated_ = relay_ == Relay::Bare;
    if (seated_) return;
    Queue(wire::EncodeRequest(wire::Hello{.application = ServedApplication()}));
    Queue(wire::EncodeRequest(enter_));
  }

  void OnPacket(wire::PeerId, wire::ByteView packet) override {
    const std::vector<wire::Event> events = wire::DecodeEvents(packet).value();
    for (const wire::Event& event : events) {
      if (const auto* call = std::get_if<wire::From<wire::Call>>(&event)) {
        const uint32_t sentAt = std::get<int32_t>(call->body.arguments[1]);
        relayMicroseconds_.push_back(static_cast<uint32_t>(Microseconds()) - sentAt);
      } else if (std::holds_alternative<wire::RoomRefused>(event)) {
        enter_.way = wire::EnterRoom::Way::ByName;
        Queue(wire::EncodeRequest(enter_));
      } else if (std::holds_alternative<wire::RoomEntered>(event)) {
        seated_ = true;
      }
    }
  }

  void OnLost(wire::PeerId, wire::DisconnectCause) override {}

  Relay relay_;
  wire::EnterRoom enter_;
  std::unique_ptr<wire::Host> host_;
  bool seated_ = false;
  Clock::time_point nextCall_;
  Clock::duration period_{};
  long callsLeft_ = 0;
  std::vector<int32_t> relayMicroseconds_;
};

void RunUntil(std::deque<Client>& clients, Clock::time_point end) {
  std::vector<std::jthread> threads;
  for (size_t first = 0; first < kThreads; ++first) {
    threads.emplace_back([&, first] {
      for (auto now = Clock::now(); now < end; now = Clock::now()) {
        for (size_t i = first; i < clients.size(); i += kThreads) clients[i].Service();
        std::this_thread::sleep_until(now + 1ms);
      }
    });
  }
}

}  // namespace

double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

const std::string& ServedApplication() {
  static const std::string first = game::Settings::Shipped().appIDs[0].appId;
  return first;
}

RelayFigures Play(const Crowd& crowd, Relay relay, uint16_t port, clockid_t cpuClock) {
  const wire::Address server = wire::Resolve("127.0.0.1", port).value();
  std::deque<Client> clients;
  for (size_t i = 0; i < crowd.rooms * crowd.roomSize; ++i) {
    const wire::Address local = *wire::Resolve(fmt::format("127.0.0.{}", 1 + i % kAddresses), 0);
    clients.emplace_back(relay, server, local, std::to_string(i / crowd.roomSize), crowd.roomSize);
  }
  const auto seatedBy = Clock::now() + 20s;
  while (!std::ranges::all_of(clients, &Client::Seated)) {
    if (Clock::now() > seatedBy) throw std::runtime_error("the clients found no seats");
    RunUntil(clients, Clock::now() + 200ms);
  }
  RunUntil(clients, Clock::now() + 200ms);

  // Real players' frames do not fall together, so room-mates are spread over the period.
  const Clock::duration period = Clock::duration(1s) / crowd.callsPerSecond;
  const long calls = crowd.callsPerSecond * crowd.duration.count();
  const Clock::time_point start = Clock::now();
  for (size_t i = 0; i < clients.size(); ++i) {
    const size_t turn = i % crowd.roomSize * crowd.rooms + i / crowd.roomSize;
    clients[i].Schedule(start + period * turn / clients.size(), period, calls);
  }
  const double cpuBefore = CpuSeconds(cpuClock);
  RunUntil(clients, start + crowd.duration);
  const double cpu = CpuSeconds(cpuClock) - cpuBefore;
  RunUntil(clients, Clock::now() + 1s);

  std::vector<int32_t> times;
  for (const Client& client : clients) {
    std::ranges::copy(client.RelayMicroseconds(), std::back_inserter(times));
  }
  if (times.empty()) throw std::runtime_error("no call was relayed");
  const auto p99 = times.begin() + times.size() * 99 / 100;
  std::ranges::nth_element(times, p99);
  const long expected = calls * clients.size() * (crowd.roomSize - 1);
  return {expected - std::ssize(times), *p99 / 1000.0, cpu / crowd.duration.count()};
}

}  // namespace bench
