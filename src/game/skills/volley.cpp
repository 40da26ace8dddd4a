/*
 * Each volley is a routine that reads the spawn point's position and direction anew for every
 * shot, so the fire follows the fighter as he moves and turns.
 */
#include "game/skills/volley.h"

#include "game/skills/handling.h"

namespace game {

namespace {

Object& Fire(const Template& shot, const Object& from, float speed) {
  Object& fired = from.game().scene().Spawn(shot, from.Position());
  SetVelocity(fired, from.Right() * speed);
  return fired;
}

}  // namespace

void BangSulorS2::EksekusiSkill() {
  if (sedangCd) return;
  Run(SpawnPeluruSelamaWaktuSkill());
  // The base class's press is not used, since it would also set a trigger of the same name as the
  // boolean.
  StartCooldown();
}

Routine BangSulorS2::SpawnPeluruSelamaWaktuSkill() {
  anim->SetBool(WordOf(slot), true);
  // At 8 seconds this makes 16 shots, the last at 7.5; the pose ends half a second after it.
  for (float time = 0; time < waktuSkill; time += kVolleyInterval) {
    Fire(prbPeluru, *titikSpawnPeluru, kecepatanPeluru);
    co_await Seconds(kVolleyInterval);
  }
  anim->SetBool(WordOf(slot), false);
}

void BukKerintiS2::EksekusiSkill() {
  Skill::EksekusiSkill();
  Run(SpawnDonatDenganJeda());
}

Routine BukKerintiS2::SpawnDonatDenganJeda() {
  constexpr float kLifetime = 5;
  for (const Template& donat : prbDonat) {
    Fire(donat, *t4Spawn, kecepatanDonat).DestroyAfter(kLifetime);
    co_await Seconds(kVolleyInterval);
  }
}

}  // namespace game
