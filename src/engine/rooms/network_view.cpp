#include "engine/rooms/network_view.h"

#include <fmt/format.h>

#include "engine/rooms/room_client.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

constexpr float kPosePeriod = 1.f / 30;

constexpr std::string_view kNotTheOwner = "not the owner";
constexpr std::string_view kBadArguments = "bad arguments";

}  // namespace

RoomClient& NetworkView::rooms() const { return game().Use<RoomClient>(); }

void NetworkView::Add(Binding binding) {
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
  std::vector<std::shared_ptr<const Binding>> matches;
  for (const auto& binding : bindings_) {
    if (binding->receiver && binding->terms.name == call.name) matches.push_back(binding);
  }
  if (matches.empty()) return "unknown call";

  for (const auto& binding : matches) {
    const CallTerms& terms = binding->terms;
    if (terms.sentBy == SentBy::Owner && sender.id != Owner()) return kNotTheOwner;
    if (terms.buffered != call.buffered || terms.ordered != call.ordered) return "wrong delivery";
    if (binding->receiver && !binding->run(sender, call.arguments)) return kBadArguments;
  }
  return std::nullopt;
}

void NetworkView::OnFrameEnd(float dt) {
  if (!mine_ || (untilNextPose_ -= dt) > 0) return;
  untilNextPose_ = std::max(0.f, untilNextPose_ + kPosePeriod);
  const Vec2 position = object().Position();
  rooms().SendPose({id_.number, {position.x, position.y}, object().mirrored});
}

}  // namespace engine
