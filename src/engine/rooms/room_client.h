#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/rooms/room_listener.h"
#include "wire/host.h"

namespace engine {

class ServerLink;

// Rooms under different application identifiers share nothing, even on one server.
struct RoomServerAddress {
  std::string application;
  std::string host;
  uint16_t port = 0;
};

// The game's end of the room service. Requests never wait: their answers reach the listeners in a
// later `Poll`. One that makes no sense just now is dropped with a log line.
class RoomClient : public Service {
 public:
  explicit RoomClient(Log log = {}, std::chrono::milliseconds patience = wire::kPatience);
  ~RoomClient() override;

  // Listeners are told in the order they were added. Adding one again changes nothing.
  void Listen(RoomListener& listener);

  // Replaces any earlier connection, whose end is then not reported.
  void Connect(const RoomServerAddress& address);
  void Disconnect();
  bool IsConnected() const { return connected_; }

  // Shown in the rooms entered from now on. Cut to the longest name that can be sent.
  void SetNickname(std::string_view nickname);
  const std::string& Nickname() const { return nickname_; }

  void JoinLobby();
  void CreateRoom(std::string name, int maxPlayers);
  void JoinRoom(std::string name);
  void JoinRandomRoom();
  void LeaveRoom();

  bool InRoom() const { return stay_.has_value(); }
  // Null outside a room.
  const RoomInfo* Room() const { return stay_ ? &stay_->room : nullptr; }
  // In the order they entered, which is that of their ids and the same on every client.
  std::span<const RoomPlayer> Players() const;
  const RoomPlayer* FindPlayer(PlayerId id) const;
  PlayerId LocalId() const { return stay_ ? stay_->self : wire::kNobody; }

  void CloseAndHideRoom();
  // Of the local player, until it leaves the room.
  void SetProperty(std::string key, wire::Value value);

  // Announces an object of the local player to the others, later joiners included.
  std::optional<wire::ViewId> SendSpawn(std::string templateName, wire::Point position);
  // Reaches this client's listeners too: before it returns, or in the server's order if `ordered`.
  void SendCall(const wire::Call& call);
  void SendPose(const wire::Pose& pose);

  void Poll() override;
  void Flush() override;

 private:
  struct Stay {
    RoomInfo room;
    PlayerId self;
    std::vector<RoomPlayer> players;
    uint16_t spawns = 0;
  };

  bool Send(const wire::Request& request, wire::Channel channel = wire::Channel::Reliable);
  bool SendToRoom(std::string_view what, const wire::Request& request);
  void Enter(wire::EnterRoom request);
  void Refuse(wire::EnterRoom::Way way, Refusal reason);
  void End(DisconnectCause cause);
  void EndStay();
  void TellOwnNews();
  RoomPlayer* Member(PlayerId id);

  template <class... Parameters, class... Arguments>
  void Tell(void (RoomListener::*callback)(Parameters...), const Arguments&... arguments);

  void Handle(const wire::Welcome& welcome);
  void Handle(const wire::LobbyJoined& joined);
  void Handle(const wire::RoomList& list);
  void Handle(const wire::RoomEntered& entered);
  void Handle(const wire::RoomRefused& refused);
  void Handle(const wire::RoomLeft& left);
  void Handle(const wire::PlayerEntered& entered);
  void Handle(const wire::PlayerLeft& left);
  template <class Body>
  void Handle(const wire::From<Body>& relayed);

  Log log_;
  std::chrono::milliseconds patience_;
  std::vector<std::weak_ptr<RoomListener>> listeners_;
  std::string nickname_;

  std::shared_ptr<ServerLink> link_;
  bool connected_ = false;
  std::optional<wire::EnterRoom::Way> entering_;
  std::optional<Stay> stay_;

  // What happened on this side, waiting for `Poll` to tell it.
  bool leftRoom_ = false;
  std::optional<std::pair<wire::EnterRoom::Way, Refusal>> refused_;
  std::optional<DisconnectCause> ended_;
};

}  // namespace engine
