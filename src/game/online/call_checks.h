#pragma once

#include <deque>

#include "engine/rooms/room_listener.h"
#include "game/online/calls.h"

namespace game {

class SpawnKarakterPrefabs;

// How early a timed call may come and still count. The link delays one call more than another, so
// a press that left its sender on time can arrive before the receiver's count of it has run out.
// The allowance is the round trip of this client's own ordered calls, the longest of the last few,
// or a second and a half, whichever is more: over a link of 100 ms each way that loses one
// datagram in twenty, a call held back for a lost one let the press after it arrive up to 1.05 s
// early. Early presses still pay: each sets the next one due a countdown after its own.
class LinkAllowance {
 public:
  static constexpr double kLeast = 1.5;

  void Sent(Ticks now) { pending_.push_back(now); }
  // When one of this client's ordered calls is back from the server.
  void Returned(Ticks now);
  double Seconds() const;

 private:
  static constexpr size_t kKept = 8;

  std::deque<Ticks> pending_;
  std::deque<Ticks> trips_;
};

// Logs the one warning line of a call that its receiver drops.
void Tolak(const Component& at, std::string_view call, const RoomPlayer& sender,
           std::string_view alasan);

// The scene's slots, and with them the link allowance. Null outside a room's scene.
SpawnKarakterPrefabs* SlotsOf(const Component& at);

// What `needs` asks of the sender, besides the game's state, which the receiver checks itself.
// False, with the warning logged, when the sender falls short. `tag` is what an enemy-tag call
// carries, `tim` the team of the sender's fighter.
bool Admits(const Component& at, const calls::Needs& needs, std::string_view call,
            const RoomPlayer& sender, std::string_view tag = {}, int tim = 0);

}  // namespace game
