#pragma once

#include "game/skills/rope_flight.h"

namespace game {

// The owner aims and tells where each rope ends; every copy flies by itself.
class PhotonKarakterUlpoS2 : public UlpoS2 {
 public:
  // The owner's stick, as last told.
  Vec2 arah;
  bool joyOn = false;

  void OnStart() override;

 private:
  void OnStick(Vec2 tilt) override;
  void OnShoot(Vec2 ujung) override;
  void OnCancel() override;

  // The push of the stick that was last told of has not had its one rope yet.
  bool ropeDue_ = false;
};

}  // namespace game
