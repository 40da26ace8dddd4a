/*
 * Runs one room: keeps its members, announces who comes and goes, and passes requests on, stamped
 * with the sender's id. Spawns and buffered calls are also stored and replayed in order to those
 * who enter later, within a byte budget per player. Calls first go past the seats, which may let
 * them through, return them to the sender or drop them. A peer must have entered before it relays
 * or leaves, since the lookup takes its presence for granted.
 */
#include "server/rooms/room.h"

#include <algorithm>

namespace server {
namespace {

using wire::Channel;
using wire::EncodeEvent;

constexpr size_t kMaxKeptBytes = 16 * 1024;  // per player

template <class Body>
wire::Bytes Stamped(const wire::Player& sender, Body body) {
  return EncodeEvent(wire::From<Body>{sender.id, std::move(body)});
}

}  // namespace

Room::Room(wire::Host& host, std::string name, uint8_t maxPlayers)
    : host_(host), info_{.name = std::move(name), .maxPlayers = maxPlayers}, seats_(maxPlayers) {}

void Room::Enter(wire::PeerId peer, wire::Player player) {
  // Sent before the newcomer is added, so only the others get it; the newcomer finds itself in the
  // RoomEntered list instead.
  Tell(nullptr, EncodeEvent(wire::PlayerEntered{player}));
  members_.push_back({peer, player});
  info_.playerCount = members_.size();

  wire::RoomEntered entered{.room = info_, .created = members_.size() == 1, .self = player.id};
  for (const Member& member : members_) entered.players.push_back(member.player);
  host_.Queue(peer, Channel::Reliable, EncodeEvent(entered));
  // Queued after RoomEntered, so that the newcomer has the list of players before their spawns and
  // calls.
  for (const Kept& kept : kept_) host_.Queue(peer, Channel::Reliable, kept.event);
}

void Room::Leave(wire::PeerId peer) {
  // Copied first, because the erase below destroys the member that holds it.
  const wire::PlayerId id = MemberAt(peer).player.id;
  std::erase_if(members_, [&](const Member& member) { return member.peer == peer; });
  std::erase_if(kept_, [&](const Kept& kept) { return kept.sender == id; });
  seats_.Leave(id);
  info_.playerCount = members_.size();
  Tell(nullptr, EncodeEvent(wire::PlayerLeft{id}));
}

bool Room::Relay(wire::PeerId peer, wire::SealRoom seal) {
  // Sealing twice is harmless: the repeat is neither passed on nor an offence.
  if (!info_.open) return true;
  info_.open = info_.visible = false;
  const Member& sender = MemberAt(peer);
  Tell(&sender, Stamped(sender.player, seal));
  return true;
}

bool Room::Relay(wire::PeerId peer, wire::Property property) {
  Member& sender = MemberAt(peer);
  if (!sender.player.Set(property)) return false;
  Tell(&sender, Stamped(sender.player, std::move(property)));
  return true;
}

bool Room::Relay(wire::PeerId peer, wire::Spawn spawn) {
  Member& sender = MemberAt(peer);
  // Spawns must be numbered 1, 2, 3 without gaps: after two of them only number 3 is accepted.
  if (sender.spawns == wire::kMaxSpawns || spawn.number != ++sender.spawns) return false;
  const wire::Bytes event = Stamped(sender.player, std::move(spawn));
  if (!Keep(sender, {.sender = sender.player.id, .event = event})) return false;
  Tell(&sender, event);
  return true;
}

bool Room::Relay(wire::PeerId peer, wire::Call call) {
  Member& sender = MemberAt(peer);
  // An empty name marks a spawn among the kept events, so no call may have one.
  if (call.name.empty()) return false;
  const Seats::Verdict verdict = seats_.Judge(sender.player.id, call);
  if (verdict == Seats::Verdict::Drop) return true;
  if (verdict == Seats::Verdict::ToSenderOnly) {
    // The sender of an ordered call gets it back in the normal case too, so a refused one still
    // returns to it.
    if (call.ordered) host_.Queue(peer, Channel::Reliable, Stamped(sender.player, std::move(call)));
    return true;
  }
  // This flag, the target and the name are read before the call is moved into the event.
  const bool buffered = call.buffered;
  const Member* except = call.ordered ? nullptr : &sender;
  Kept kept{sender.player.id, call.view, buffered ? call.name : ""};
  kept.event = Stamped(sender.player, std::move(call));
  // Passes a copy, as the event is still needed for Tell.
  if (buffered && !Keep(sender, kept)) return false;
  Tell(except, kept.event);
  return true;
}

bool Room::Relay(wire::PeerId peer, wire::Pose pose) {
  // After two spawns, poses for 1 and 2 pass, while one for 3 is dropped without blame.
  const Member& sender = MemberAt(peer);
  // The stream can overtake the spawn it speaks of.
  if (pose.number <= sender.spawns) Tell(&sender, Stamped(sender.player, pose), Channel::Stream);
  return true;
}

Room::Member& Room::MemberAt(wire::PeerId peer) {
  // The end iterator is not checked for, so `peer` must be a member. The reference lasts until
  // `members_` changes.
  return *std::ranges::find(members_, peer, &Member::peer);
}

// A player who repeats one call for long enough loses its oldest repeats, not the connection.
bool Room::Keep(Member& sender, Kept kept) {
  // With 16,300 bytes kept, a call of 100 makes 16,400, over the 16,384 allowed, so the oldest
  // call of the same sender, view and name goes, and so on until it fits.
  while (sender.keptBytes + kept.event.size() > kMaxKeptBytes) {
    const auto oldest = std::ranges::find_if(kept_, [&](const Kept& old) {
      return old.sender == kept.sender && old.view == kept.view && old.call == kept.call;
    });
    // Spawns all have an empty call and could match each other, so this test keeps one from
    // pushing out another.
    if (kept.call.empty() || oldest == kept_.end()) return false;
    sender.keptBytes -= oldest->event.size();
    kept_.erase(oldest);
  }
  sender.keptBytes += kept.event.size();
  kept_.push_back(std::move(kept));
  return true;
}

void Room::Tell(const Member* except, const wire::Bytes& event, Channel channel) {
  for (const Member& member : members_) {
    // Compares addresses, so `except` must point into `members_`; null leaves nobody out.
    if (&member != except) host_.Queue(member.peer, channel, event);
  }
}

}  // namespace server
