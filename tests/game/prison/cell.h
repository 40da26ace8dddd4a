/*
 * Opens the prison scene and gives tests short ways to Pruwik, his health and a finger that
 * touches world points. Each Hold and each Lift runs one frame, so a Poke takes two, which tests
 * that time their presses subtract.
 */
#pragma once

#include "engine/render/camera.h"
#include "game/common/scene_names.h"
#include "game/prison/pruwik_health.h"
#include "support/playtest.h"

namespace game {

// The prison, played by touching points of the world.
class Cell : public support::Playtest {
 public:
  explicit Cell(app::Launch launch = {}) : Playtest(std::move(launch)) { Load(scenes::kPenjara); }

  Object& pruwik() const { return First("PruwikHealth"); }
  PruwikHealth& health() const { return pruwik().Get<PruwikHealth>(); }
  float Damage() const { return health().jumlahMaxDarah - health().jumlahDarah; }
  int Count(std::string_view selector) const { return static_cast<int>(Select(selector).size()); }

  Vec2 OnScreen(Vec2 world) const { return WorldToScreen(game()).Point(world); }
  // A second Hold without a Lift moves the same finger, which is how tests drag things.
  void Hold(Vec2 world) {
    game().input().Touch(0, OnScreen(world));
    Frame();
  }
  void Lift() {
    game().input().Lift(0);
    Frame();
  }
  void Poke(Vec2 world) {
    Hold(world);
    Lift();
  }
  void Swipe(Vec2 from, Vec2 to) { Drag(OnScreen(from), OnScreen(to)); }

  void DropCoins(int count) {
    // Separate blows of 1, because coins come per blow and not per point of damage.
    for (int i = 0; i < count; ++i) health().KuranginDarah(1);
    Step(3);
  }
};

}  // namespace game
