#pragma once

#include "game/common/health_bar.h"
#include "game/fighter/hit_table.h"

namespace game {

// What the health of a fighter, online or not, and of a villain have in common: blows resolved by
// name, healing, medkits and the bar. Each kind says what a death leads to.
class Health : public Component {
 public:
  static constexpr float kMedkit = 500;

  Ref<Animator> anim;
  float jumlahDarah = 0;
  float jumlahMaxDarah = 1000;
  bool sedangDead = false;
  int jumlahStokMedkit = 3;
  bool sedangKebal = false;
  // The bar is kept here.
  Ref<Object> targetBarDarah;
  Template efekHealthPrefab;
  Ref<SoundSource> suaraHealth;
  Template prbTextDarah;
  // The spark of each reaction.
  Template efekKenaPukul;
  Template efekMental;

  virtual void KuranginDarah(float dmg);
  virtual void TambahinDarah(float jumlah);
  virtual void PakaiMedkit();

  // Spans of invulnerability may overlap; `sedangKebal` lasts until the last one ends.
  void MulaiKebal();
  void AkhiriKebal();

  void OnStart() override { jumlahDarah = jumlahMaxDarah; }
  void OnContactBegin(Object& other) override;
  void OnFrameEnd(float) override;

 protected:
  virtual const HitTable& Hits() const = 0;
  // Null when there is none to show.
  virtual HealthBar* Bar() const = 0;
  // Once a life, with `sedangDead` already set.
  virtual void OnDeath() = 0;
  // To a blow whose hit object is at `from`.
  virtual void React(Reaction reaction, Vec2 from);

  void LoseHealth(float dmg);
  void GainHealth(float jumlah);
  void Revive();

 private:
  void SetHealth(float darah);
  void SpawnEfekHealth();

  int kebalSpans_ = 0;
};

}  // namespace game
