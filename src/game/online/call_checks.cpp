/*
 * Helps a receiver decide whether another player's call counts. LinkAllowance turns the round
 * trips of this client's own calls into a tolerance for early presses, while Admits tests the
 * sender's seat, the teams and the tag, and logs a refusal through Tolak.
 */
#include "game/online/call_checks.h"

#include "game/common/player_name.h"
#include "game/online/photon_gameplay_manager.h"

namespace game {

void LinkAllowance::Returned(Ticks now) {
  if (pending_.empty()) return;
  // Ordered calls come back in the order they were sent, so the oldest pending time belongs to
  // this return.
  trips_.push_back(now - pending_.front());
  pending_.pop_front();
  if (trips_.size() > kKept) trips_.pop_front();
}

double LinkAllowance::Seconds() const {
  const auto longest = std::ranges::max_element(trips_);
  // Trips of 0.2, 2.1 and 0.3 seconds give 2.1; with none yet, or only shorter ones, kLeast
  // applies.
  return std::max(kLeast, longest == trips_.end() ? 0 : ToSeconds(*longest));
}

void Tolak(const Component& at, std::string_view call, const RoomPlayer& sender,
           std::string_view alasan) {
  at.log().Warning(fmt::format("{} dari {} ditolak: {}.", call, TidyName(sender.nickname), alasan));
}

SpawnKarakterPrefabs* SlotsOf(const Component& at) {
  auto* manager = at.scene().Instance<PhotonGameplayManager>();
  return manager ? manager->SpawnKarakterPrefabs.get() : nullptr;
}

bool Admits(const Component& at, const calls::Needs& needs, std::string_view call,
            const RoomPlayer& sender, std::string_view tag, int tim) {
  const SpawnKarakterPrefabs* slots = SlotsOf(at);
  const auto refuse = [&](std::string_view alasan) {
    Tolak(at, call, sender, alasan);
    return false;
  };
  if (needs.seat && !(slots && slots->SeatOf(sender.id))) {
    return refuse("pemain tanpa slot");
  }
  // Slots is used without a null test, so a call that sets fullTeams must set seat too. Once the
  // match has started, a team that is no longer full does not block the call.
  if (needs.fullTeams && !(slots->HasStarted() || slots->TeamsAreFull())) {
    return refuse("tim belum penuh");
  }
  if (needs.otherTeam && tag != TeamTag(OtherTeam(tim))) return refuse("tag bukan tim lawan");
  return true;
}

}  // namespace game
