#pragma once

#include <map>

#include "wire/messages.h"

namespace server {

// The team slots of a fighting room, as its clients work them out from the claims that the server
// relays in one order. Knowing them, the server keeps every later joiner's history true: a refused
// claim goes back to its sender alone and is never kept, so that nothing a leaver takes with it can
// turn a refusal into a grant. And a call that only a seated player may make goes no further when
// anyone else makes it.
class Seats {
 public:
  explicit Seats(uint8_t maxPlayers);

  enum class Verdict { Relay, ToSenderOnly, Drop };
  // For a call that a member sends to a scene's own view; the seats change with a granted claim.
  Verdict Judge(wire::PlayerId sender, const wire::Call& call);
  void Leave(wire::PlayerId player) { seats_.erase(player); }

 private:
  struct Seat {
    std::string tim;
    int index;
    bool operator==(const Seat&) const = default;
  };

  bool Claim(wire::PlayerId sender, const wire::Call& call);
  bool TeamsAreFull() const;

  const int perTeam_;
  std::map<wire::PlayerId, Seat> seats_;
  bool started_ = false;
};

}  // namespace server
