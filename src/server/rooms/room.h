#pragma once

#include <string>
#include <vector>

#include "server/rooms/seats.h"
#include "wire/host.h"

namespace server {

// The players of one room, and what is kept for those who enter later.
class Room {
 public:
  Room(wire::Host& host, std::string name, uint8_t maxPlayers);

  const wire::RoomInfo& Info() const { return info_; }

  void Enter(wire::PeerId peer, wire::Player player);
  // The player's spawns and buffered calls leave with it.
  void Leave(wire::PeerId peer);

  // Each passes a member's request on, stamped with its sender. False when it breaks a limit. A
  // call that the seats refuse is no offence: it goes no further, or back to its sender alone.
  bool Relay(wire::PeerId peer, wire::SealRoom seal);
  bool Relay(wire::PeerId peer, wire::Property property);
  bool Relay(wire::PeerId peer, wire::Spawn spawn);
  bool Relay(wire::PeerId peer, wire::Call call);
  bool Relay(wire::PeerId peer, wire::Pose pose);

 private:
  struct Member {
    wire::PeerId peer;
    wire::Player player;
    uint16_t spawns = 0;
    size_t keptBytes = 0;
  };

  struct Kept {
    wire::PlayerId sender;
    wire::ViewId view;
    std::string call;  // empty for a spawn
    wire::Bytes event;
  };

  Member& MemberAt(wire::PeerId peer);
  bool Keep(Member& sender, Kept kept);
  void Tell(const Member* except, const wire::Bytes& event,
            wire::Channel channel = wire::Channel::Reliable);

  wire::Host& host_;
  wire::RoomInfo info_;
  std::vector<Member> members_;
  std::vector<Kept> kept_;
  Seats seats_;
};

}  // namespace server
