/*
 * Carries the named calls and the pose of one object. `Add` registers handlers, `Send` checks a
 * call against its terms before it goes to the room, and `Deliver` checks an arriving one again,
 * along with how often its sender calls, before running the handlers. The owner's view also
 * streams the object's position and facing at the end of frames.
 */
#include "engine/rooms/network_view.h"

#include <fmt/format.h>

#include "engine/rooms/room_client.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

constexpr float kPosePeriod = 1.f / 30;
// What piles up during a stall of this length is all delivered.
constexpr Ticks kBurst = 10 * kTicksPerSecond;

constexpr std::string_view kNotTheOwner = "not the owner";
constexpr std::string_view kBadArguments = "bad arguments";

}  // namespace

RoomClient& NetworkView::rooms() const { return game().Use<RoomClient>(); }

void NetworkView::Add(Binding binding) {
  // A receiver has one handler to a name, and a new one replaces it. Different receivers may share
  // a name, and a call then reaches all of them.
  std::erase_if(bindings_, [&](const auto& old) {
    return !old->receiver ||
           (old->receiver.get() == binding.receiver.get() && old->terms.name == binding.terms.name);
  });
  bindings_.push_back(std::make_shared<const Binding>(std::move(binding)));
}

void NetworkView::Send(const CallTerms& terms, std::vector<wire::Value> values, bool wellFormed) {
  if (!wellFormed || (terms.sentBy == SentBy::Owner && !mine_)) {
    return log().Warning(fmt::format("rooms: dropped {} on {}: {}", terms.name, object().name,
                                     wellFormed ? kNotTheOwner : kBadArguments));
  }
  rooms().SendCall(
      {id_, std::string(terms.name), std::move(values), terms.buffered, terms.ordered});
}

std::optional<std::string_view> NetworkView::Deliver(const RoomPlayer& sender,
                                                     const wire::Call& call) {
  // Shared copies, so a handler may add or replace bindings while the call is being delivered
  // without pulling them from under the loop.
  std::vector<std::shared_ptr<const Binding>> matches;
  for (const auto& binding : bindings_) {
    if (binding->receiver && binding->terms.name == call.name) matches.push_back(binding);
  }
  if (matches.empty()) return "unknown call";
  // A call is charged once however many receivers it has, by the terms of the first. The local
  // player's own calls are free.
  if (sender.id != rooms().LocalId() && !Charge(sender.id, matches.front()->terms)) {
    return "too frequent";
  }

  for (const auto& binding : matches) {
    const CallTerms& terms = binding->terms;
    if (terms.sentBy == SentBy::Owner && sender.id != Owner()) return kNotTheOwner;
    if (terms.buffered != call.buffered || terms.ordered != call.ordered) return "wrong delivery";
    // The receiver is looked at again because an earlier handler may have destroyed it; that is
    // skipped and not counted as a fault.
    if (binding->receiver && !binding->run(sender, call.arguments)) return kBadArguments;
  }
  return std::nullopt;
}

bool NetworkView::Charge(PlayerId sender, const CallTerms& terms) {
  const Ticks now = game().clock().now();
  // An entry that time has caught up with equals a fresh start, so dropping it keeps the map
  // small, and silence earns no credit.
  std::erase_if(paidUntil_, [now](const auto& entry) { return entry.second <= now; });
  Ticks& paidUntil = paidUntil_.try_emplace({sender, terms.name}, now).first->second;
  // Each call moves the sender's mark on by its share of a second, and calls are refused once the
  // mark is ten seconds ahead. At 5 a second, some 50 calls pass at once, then one every 0.2
  // seconds. Refused calls cost nothing.
  if (paidUntil - now >= kBurst) return false;
  paidUntil += kTicksPerSecond / terms.perSecond;
  return true;
}

void NetworkView::OnFrameEnd(float dt) {
  if (!mine_ || (untilNextPose_ -= dt) > 0) return;
  // The overshoot is carried over, so the average stays at 30 a second when frames do not divide
  // evenly. After a long frame the rest is forgotten: 0.1 seconds late leaves 0, not a queue of
  // overdue poses.
  untilNextPose_ = std::max(0.f, untilNextPose_ + kPosePeriod);
  const Vec2 position = object().Position();
  rooms().SendPose({id_.number, {position.x, position.y}, object().mirrored});
}

}  // namespace engine
