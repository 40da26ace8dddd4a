#pragma once

#include "game/common/health_bar.h"

namespace game {

// The bar of one team slot, with its player's name.
class PhotonBarDarahNamaPemain : public Component {
 public:
  Ref<Label> textNamaPemain;
  Ref<HealthBar> healthBar;
};

// What a room adds to the HUD. It only holds references.
class PhotonBarDarahUI : public Component {
 public:
  // By slot.
  std::vector<Ref<PhotonBarDarahNamaPemain>> healthBarTim1;
  std::vector<Ref<PhotonBarDarahNamaPemain>> healthBarTim2;
  Ref<Object> t4TeleBaseTim1;
  Ref<Object> t4TeleBaseTim2;
  // Marks the local player's name.
  Color warnaNamaSendiri;

  void OnCreate() override { scene().ClaimInstance(*this); }
};

}  // namespace game
