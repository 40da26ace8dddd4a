/*
 * Gives the offline fighter's health its stock of lives, reading blows from the villains' hit
 * table and showing the result on the HUD's single health bar.
 */
#pragma once

#include "game/fighter/fighter_health.h"

namespace game {

inline constexpr float kReviveSeconds = 5;

class PlayerHealth : public FighterHealth {
 public:
  // Extra lives.
  int nyawa = 2;

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override;

 private:
  const HitTable& Hits() const override { return VillainHits(); }
  HealthBar* Bar() const override { return hud().healthBar; }
  void OnDeath() override;

  Routine HidupKembali();
  void SetEnemyTaunting(bool taunting);
  void UpdateTextJumlahNyawa();
};

}  // namespace game
