#pragma once

#include "engine/rooms/room_client.h"
#include "engine/scene/game.h"

namespace engine {

// A component that gets the room callbacks from its creation until it is destroyed, whether its
// object is active or not. The game must have been provided with a `RoomClient`.
class RoomComponent : public Component, public RoomListener {
 public:
  RoomClient& rooms() const { return game().Use<RoomClient>(); }

  void OnCreate() final {
    rooms().Listen(*this);
    OnCreated();
  }
  // Stands in for `OnCreate`.
  virtual void OnCreated() {}

 private:
  bool IsListening() const final { return IsAlive(); }
};

}  // namespace engine
