#pragma once

#include "game/skills/placing.h"

namespace game {

using PakTirupS1 = InSlot<Skill, Slot::S1>;

// Beside the damage holder of Pak Tirup's mango. When the mango touches the marker, the skills 1
// and 3 of the one who threw it are ready again.
class PakTirupS1Dmg : public Component {
 public:
  static constexpr const char* kMarkerName = "hapus cd s1 s3 pak tirup";

  // Left on the marker.
  Template efekHapusCd;

  void OnContactBegin(Object& other) override {
    if (other.name != kMarkerName) return;
    object().FindAbove<PakTirupS1>()->HapusCd();
    object().FindAbove<PakTirupS3>()->HapusCd();
    scene().Spawn(efekHapusCd, other.Position());
  }
};

}  // namespace game
