/*
 * Tracks the users and rooms of one application and turns requests into room changes and replies.
 * A request is dispatched on its type: entering and leaving are settled here, and what concerns
 * play goes to the user's room. A false result makes the caller drop the client. Changes to the
 * listed rooms raise a version number, which is compared with the one each user last saw to decide
 * who needs a new list.
 */
#include "server/rooms/lobby.h"

#include <utility>

namespace server {

using wire::Refusal;

void Lobby::Admit(wire::PeerId peer) { Tell(users_[peer] = {peer}, wire::Welcome{}); }

// The peer must have been admitted, as `at` throws otherwise. The room is left first, while the
// user entry still exists.
void Lobby::Remove(wire::PeerId peer) {
  LeaveRoom(users_.at(peer));
  users_.erase(peer);
}

bool Lobby::Handle(wire::PeerId peer, wire::Request request) {
  User& user = users_.at(peer);
  return std::visit([&](auto& body) { return Handle(user, std::move(body)); }, request);
}

void Lobby::SendRoomList() {
  wire::Bytes encoded;
  for (auto& [peer, user] : users_) {
    // The exchange marks the user as up to date and yields the version seen before. Users outside
    // the lobby are skipped first, so they are not marked.
    if (!user.inLobby || std::exchange(user.seenList, listVersion_) == listVersion_) continue;
    // Encoded when the first user needs it, then reused for the others.
    if (encoded.empty()) {
      wire::RoomList list;
      for (const auto& [name, room] : rooms_) {
        if (room.Info().visible) list.rooms.push_back(room.Info());
      }
      encoded = wire::EncodeEvent(std::move(list));
    }
    host_.Queue(peer, wire::Channel::Reliable, encoded);
  }
}

// The server takes the first hello before a lobby is chosen, so one that arrives here is a repeat.
bool Lobby::Handle(User&, wire::Hello) { return false; }

bool Lobby::Handle(User& user, wire::JoinLobby) {
  if (user.room) return true;
  user.inLobby = true;
  // Versions start at 1, so 0 makes sure that the next round sends the list, even an unchanged
  // one.
  user.seenList = 0;
  Tell(user, wire::LobbyJoined{});
  return true;
}

bool Lobby::Handle(User& user, wire::EnterRoom enter) {
  if (user.room) return false;
  using Way = wire::EnterRoom::Way;
  const auto found = enter.way == Way::Create   ? Create(enter.name, enter.maxPlayers)
                     : enter.way == Way::ByName ? Find(enter.name)
                                                : PickAtRandom();
  if (const Refusal* refusal = std::get_if<Refusal>(&found)) {
    Tell(user, wire::RoomRefused{*refusal});
    return true;
  }
  // No lists come from here on, not even after leaving the room, until the user joins the lobby
  // again.
  user.inLobby = false;
  user.room = std::get<Room*>(found);
  user.room->Enter(user.peer, {++lastPlayer_, std::move(enter.nickname)});
  ++listVersion_;
  return true;
}

bool Lobby::Handle(User& user, wire::LeaveRoom) {
  if (!user.room) return false;
  LeaveRoom(user);
  Tell(user, wire::RoomLeft{});
  return true;
}

// Not being in a room is no offence: the stream may trail behind the request to leave.
template <class Relayed>
bool Lobby::Handle(User& user, Relayed request) {
  if (!user.room) return true;
  // Checked before relaying, because sealing hides the room. A second seal finds it hidden and
  // leaves the version alone.
  if (std::same_as<Relayed, wire::SealRoom> && user.room->Info().visible) ++listVersion_;
  return user.room->Relay(user.peer, std::move(request));
}

std::variant<Room*, Refusal> Lobby::Create(const std::string& name, uint8_t maxPlayers) {
  if (name.empty() || maxPlayers == 0 || maxPlayers > wire::kMaxPlayers) return Refusal::BadRequest;
  if (rooms_.contains(name)) return Refusal::NameTaken;
  if (rooms_.size() == wire::kMaxRooms) return Refusal::TooManyRooms;
  // Map entries do not move, so users can hold this pointer until the room is erased.
  return &rooms_.try_emplace(name, host_, name, maxPlayers).first->second;
}

std::variant<Room*, Refusal> Lobby::Find(const std::string& name) {
  const auto found = rooms_.find(name);
  if (found == rooms_.end()) return Refusal::NoSuchRoom;
  const wire::RoomInfo& info = found->second.Info();
  if (!info.open) return Refusal::RoomClosed;
  if (info.playerCount == info.maxPlayers) return Refusal::RoomFull;
  return &found->second;
}

std::variant<Room*, Refusal> Lobby::PickAtRandom() {
  std::vector<Room*> joinable;
  for (auto& [name, room] : rooms_) {
    const wire::RoomInfo& info = room.Info();
    if (info.open && info.playerCount < info.maxPlayers) joinable.push_back(&room);
  }
  if (joinable.empty()) return Refusal::NoMatch;
  // With 3 joinable rooms, a draw of 7 picks index 1. The check above also keeps the divisor from
  // being 0.
  return joinable[random_() % joinable.size()];
}

void Lobby::LeaveRoom(User& user) {
  // Cleared before the room can be erased, so the user is never left with a dangling pointer.
  Room* room = std::exchange(user.room, nullptr);
  if (!room) return;
  room->Leave(user.peer);
  if (room->Info().visible) ++listVersion_;
  // The last player out removes the room, which frees its name. Nothing may touch `room` after
  // this.
  if (room->Info().playerCount == 0) rooms_.erase(rooms_.find(room->Info().name));
}

void Lobby::Tell(const User& user, const wire::Event& event) {
  host_.Queue(user.peer, wire::Channel::Reliable, wire::EncodeEvent(event));
}

}  // namespace server
