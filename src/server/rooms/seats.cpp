#include "server/rooms/seats.h"

#include <algorithm>
#include <string_view>

namespace server {
namespace {

// The names that the game gives these calls and the team words of its slots.
constexpr std::string_view kClaim = "UpdateTimButtonsRPC";
constexpr std::string_view kStart = "Spawn_Karakter";
constexpr std::string_view kPanel = "AktifkanPanelGameplayUntukSemua";
constexpr std::string_view kTowerDamage = "KirimKuranginDarah";
constexpr std::string_view kTeams[] = {"Tim1", "Tim2"};
constexpr int kMostPerTeam = 2;

// How the game sends the calls that decide seats and the start.
bool IsAgreed(const wire::Call& call) { return call.buffered && call.ordered; }

bool IntIn(const wire::Value& value, int min, int max) {
  const auto* number = std::get_if<int32_t>(&value);
  return number && min <= *number && *number <= max;
}

}  // namespace

Seats::Seats(uint8_t maxPlayers) : perTeam_(std::min((maxPlayers + 1) / 2, kMostPerTeam)) {}

Seats::Verdict Seats::Judge(wire::PlayerId sender, const wire::Call& call) {
  if (call.view.owner != wire::kNobody) return Verdict::Relay;
  if (call.name == kClaim) return Claim(sender, call) ? Verdict::Relay : Verdict::ToSenderOnly;
  const bool seated = seats_.contains(sender);
  if (call.name == kTowerDamage) return seated ? Verdict::Relay : Verdict::Drop;
  if (call.name == kStart || call.name == kPanel) {
    if (!seated || !(started_ || TeamsAreFull())) return Verdict::Drop;
    started_ = started_ || (call.name == kStart && IsAgreed(call) && call.arguments.empty());
  }
  return Verdict::Relay;
}

// The clients' own rule: a slot that is shown and not held by another, before the start. A claim
// that the clients find malformed grants nothing here either.
bool Seats::Claim(wire::PlayerId sender, const wire::Call& call) {
  const auto& arguments = call.arguments;
  if (started_ || !IsAgreed(call) || arguments.size() != 5) return false;
  const auto* tim = std::get_if<std::string>(&arguments[0]);
  const auto* index = std::get_if<int32_t>(&arguments[1]);
  const bool counts = IntIn(arguments[2], 0, kMostPerTeam) &&
                      IntIn(arguments[3], 0, kMostPerTeam) &&
                      IntIn(arguments[4], -1, kMostPerTeam - 1);
  if (!tim || std::ranges::count(kTeams, *tim) == 0 || !counts || !index || *index < 0 ||
      *index >= perTeam_) {
    return false;
  }
  const Seat seat{*tim, *index};
  const bool heldByAnother = std::ranges::any_of(
      seats_, [&](const auto& entry) { return entry.first != sender && entry.second == seat; });
  if (heldByAnother) return false;
  seats_[sender] = seat;
  return true;
}

bool Seats::TeamsAreFull() const {
  return std::ranges::all_of(kTeams, [this](std::string_view tim) {
    return std::ranges::count(seats_, tim, [](const auto& entry) { return entry.second.tim; }) ==
           perTeam_;
  });
}

}  // namespace server
