#pragma once

#include <numeric>

#include "engine/rooms/room_client.h"
#include "engine/rooms/room_component.h"
#include "game/duel/map_acak.h"

namespace game {

// Lets a room's name choose its arena, so that all its players fight in the same one.
class ArenaRoom : public RoomComponent {
 public:
  void OnJoinedRoom() override {
    const std::string& name = rooms().Room()->name;
    const unsigned sum = std::accumulate(name.begin(), name.end(), 0u);
    auto& maps = object().Get<MapAcak>();
    maps.AktifkanMap(sum % maps.mapAcak.size());
  }
};

}  // namespace game
