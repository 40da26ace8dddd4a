/*
 * Takes one connection through lookup, dialling, greeting and traffic until `end_` is set.
 * `Service` does each step with the mutex held, called by `Receive` and, about every 20 ms, by the
 * keep-alive thread. The host's callbacks run inside it and so take no lock; packets pile up until
 * `Receive` takes them.
 */
#include "engine/rooms/server_link.h"

#include <condition_variable>
#include <utility>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using wire::DisconnectCause;

constexpr wire::PeerId kServer = 0;
constexpr auto kKeepAliveEvery = 20ms;
constexpr size_t kMaxUnreadBytes = 16 << 20;

}  // namespace

ServerLink::ServerLink(std::string host, uint16_t port, wire::Bytes greeting,
                       std::chrono::milliseconds patience)
    : greeting_(std::move(greeting)), patience_(patience), answerBy_(Clock::now() + patience) {
  // A lookup cannot be interrupted, so it gets a thread that no one ever waits for.
  std::packaged_task lookup([host = std::move(host), port] { return wire::Resolve(host, port); });
  // Dropping this future does not wait, unlike one from `std::async`.
  lookup_ = lookup.get_future();
  std::thread(std::move(lookup)).detach();
  // Started last, and declared last, so that the thread is stopped and joined before the members
  // it uses are destroyed.
  keepAlive_ = std::jthread([this](std::stop_token stop) { KeepAlive(stop); });
}

ServerLink::Arrivals ServerLink::Receive() {
  const std::lock_guard lock(mutex_);
  Service();
  unreadBytes_ = 0;
  return {std::exchange(packets_, {}), end_};
}

void ServerLink::Queue(wire::Channel channel, wire::ByteView message) {
  const std::lock_guard lock(mutex_);
  if (host_) host_->Queue(kServer, channel, message);
}

void ServerLink::Flush() {
  const std::lock_guard lock(mutex_);
  if (host_) host_->Flush();
}

void ServerLink::KeepAlive(std::stop_token stop) {
  std::condition_variable_any sleep;
  std::unique_lock lock(mutex_);
  while (!sleep.wait_for(lock, stop, kKeepAliveEvery, [&] { return stop.stop_requested(); })) {
    Service();
  }
}

void ServerLink::Service() {
  if (end_) return;
  if (lookup_.valid() && lookup_.wait_for(0s) == std::future_status::ready) Dial();
  if (host_) host_->Service(*this);
  if (!end_ && !answered_ && Clock::now() > answerBy_) end_ = DisconnectCause::Unreachable;
  // Dropped only now, because the callbacks that set `end_` run inside the host.
  if (end_) host_.reset();
}

void ServerLink::Dial() {
  const std::optional<wire::Address> address = lookup_.get();
  if (address) host_ = wire::Host::Dial(*address, patience_);
  if (!host_) end_ = address ? DisconnectCause::Unreachable : DisconnectCause::UnknownHost;
}

void ServerLink::OnConnected(wire::PeerId) {
  host_->Queue(kServer, wire::Channel::Reliable, greeting_);
  host_->Flush();
}

void ServerLink::OnPacket(wire::PeerId, wire::ByteView packet) {
  answered_ = true;
  // Counting the vector object too lets even a flood of empty packets reach the limit.
  unreadBytes_ += sizeof(wire::Bytes) + packet.size();
  if (unreadBytes_ > kMaxUnreadBytes) {
    end_ = DisconnectCause::Backlog;
  } else {
    packets_.emplace_back(packet.begin(), packet.end());
  }
}

void ServerLink::OnLost(wire::PeerId, DisconnectCause cause) {
  // A timeout before the first packet means that the server never answered; after it, the cause
  // stays `TimedOut`.
  end_ = !answered_ && cause == DisconnectCause::TimedOut ? DisconnectCause::Unreachable : cause;
}

}  // namespace engine
