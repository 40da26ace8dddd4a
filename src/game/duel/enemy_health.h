#pragma once

#include "game/fighter/health.h"

namespace game {

class EnemyHealth : public Health {
 public:
  // Extra lives.
  int nyawa = 2;
  Ref<SoundSource> suaraDead;
  // One of a horde: one life, no medkits and no bar. Set before it starts.
  bool modeBantai = false;
  // What is left when one of a horde is cleared away.
  Template efekLenyap;

  EnemyHealth() { jumlahStokMedkit = 2; }

  void PakaiMedkit() override;

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override;
  void OnFrame(float) override;

 private:
  const HitTable& Hits() const override { return FighterHits(); }
  HealthBar* Bar() const override;
  void OnDeath() override;

  Routine HidupKembali();
  Routine Lenyap();
  void SetPlayerTaunting(bool taunting);
  void UpdateTextJumlahNyawa();
};

}  // namespace game
