#pragma once

#include <map>
#include <random>
#include <string>
#include <unordered_map>

#include "server/rooms/room.h"

namespace server {

// The users and rooms of one application identifier.
class Lobby {
 public:
  explicit Lobby(wire::Host& host) : host_(host) {}

  size_t UserCount() const { return users_.size(); }

  void Admit(wire::PeerId peer);
  void Remove(wire::PeerId peer);
  // False when the request breaks the protocol or a limit.
  bool Handle(wire::PeerId peer, wire::Request request);
  // Sends the whole list to everyone in the lobby who has not seen its present state.
  void SendRoomList();

 private:
  struct User {
    wire::PeerId peer;
    Room* room = nullptr;
    bool inLobby = false;
    uint64_t seenList = 0;
  };

  bool Handle(User& user, wire::Hello hello);
  bool Handle(User& user, wire::JoinLobby join);
  bool Handle(User& user, wire::EnterRoom enter);
  bool Handle(User& user, wire::LeaveRoom leave);
  template <class Relayed>
  bool Handle(User& user, Relayed request);

  std::variant<Room*, wire::Refusal> Create(const std::string& name, uint8_t maxPlayers);
  std::variant<Room*, wire::Refusal> Find(const std::string& name);
  std::variant<Room*, wire::Refusal> PickAtRandom();
  void LeaveRoom(User& user);
  void Tell(const User& user, const wire::Event& event);

  wire::Host& host_;
  std::unordered_map<wire::PeerId, User> users_;
  std::map<std::string, Room> rooms_;
  uint64_t listVersion_ = 1;
  wire::PlayerId lastPlayer_ = wire::kNobody;
  std::minstd_rand random_{std::random_device{}()};
};

}  // namespace server
