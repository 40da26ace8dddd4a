#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "wire/messages.h"

namespace engine {

using wire::DisconnectCause;
using wire::PlayerId;
using wire::Refusal;
using wire::RoomInfo;
using RoomPlayer = wire::Player;

// The service's own words for a player to read.
std::string_view NameOf(DisconnectCause cause);
std::string_view NameOf(Refusal refusal);

// Hears from a `RoomClient` from `Listen` until either of the two is destroyed.
class RoomListener {
 public:
  RoomListener() = default;
  RoomListener(const RoomListener&) {}
  RoomListener& operator=(const RoomListener&) { return *this; }

  // After connecting, and again after each `LeaveRoom`.
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause) {}

  virtual void OnJoinedLobby() {}
  // Every room that is not hidden: after joining the lobby and after each change.
  virtual void OnRoomList(std::span<const RoomInfo>) {}

  // `OnJoinedRoom` follows.
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  // A refused creation too.
  virtual void OnJoinFailed(Refusal) {}
  virtual void OnRandomJoinFailed() {}
  // However the stay ended; ahead of `OnDisconnected` when the connection went with it.
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEntered(const RoomPlayer&) {}
  virtual void OnPlayerLeft(const RoomPlayer&) {}

  // The room's traffic, unchecked but for its sender. Components get it through `NetworkView`.
  virtual void OnSpawn(const RoomPlayer&, const wire::Spawn&) {}
  virtual void OnCall(const RoomPlayer&, const wire::Call&) {}
  virtual void OnPose(const RoomPlayer&, const wire::Pose&) {}

 protected:
  ~RoomListener() = default;

 private:
  friend class RoomClient;

  virtual bool IsListening() const { return true; }

  // Owns nothing: the client's weak pointers expire with it.
  std::shared_ptr<RoomListener> self_{this, [](RoomListener*) {}};
};

}  // namespace engine
