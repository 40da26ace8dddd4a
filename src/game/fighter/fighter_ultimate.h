#pragma once

#include "game/fighter/fighter.h"

namespace game {

inline constexpr float kUltimateSeconds = 7;

// Puts `figure` on the `spot` that the other side of an ultimate carries before itself. With its
// face to a wall, that one turns round first.
void PlaceInFront(Object& figure, const Object& spot);

// Energy, and the seven invulnerable seconds that it buys. Each mode says who is held meanwhile.
class FighterUltimate : public FighterPart {
 public:
  Ref<Animator> anim;
  float energy = 0;
  float energyDiPerlukan = 100;
  float regenerasiEnergy = 1.6f;
  bool sedangUltimate = false;

  void Ultimate();
  void TambahEnergy(float jumlah);
  void CekEnergi();

  void OnStart() override;
  void OnContactBegin(Object& other) override;

 protected:
  // Holds the enemy and moves the fighter beside it. With no enemy, the fighter stays put.
  virtual void SeizeEnemy() = 0;
  virtual void ReleaseEnemy() = 0;

 private:
  Routine RegenEnergy();
  Routine jedaBentar();
};

}  // namespace game
