/*
 * The demon steers itself by physics steps towards a target found once, while Tasro's skill owns
 * it: it spawns the demon, hides it during the rock and destroys it at the end. The doubles are
 * placed at two points beside him.
 */
#include "game/skills/demon.h"

namespace game {

void IblisTasro::OnStart() { target = scene().FindTagged(TargetTag()); }

void IblisTasro::OnPhysicsStep() {
  if (!target) return;
  const Vec2 way = target->Position() - object().Position();
  if (Length(way) <= jarakSerang) return;
  object().mirrored = way.x < 0;
  // Only the sideways speed is set, so gravity and jumps keep theirs.
  object().Get<Body>().velocity.x = way.x < 0 ? -kecepatanGerak : kecepatanGerak;
  anim->SetTrigger(kAttack);
}

void TasroS2::OnStart() {
  PlacingSkill::OnStart();
  Run(PanggilIblis());
}

// The demon looks for its target only once, so it must not arrive before the enemy does.
Routine TasroS2::PanggilIblis() {
  while (Enemies().empty()) co_await NextFrame();
  objIblis = scene().Spawn(prbIblis, object().Position());
  ShowIblis(true);
}

void TasroS2::OnDestroy() {
  // The demon is spawned into the scene by itself and would otherwise outlast its master.
  if (objIblis) objIblis->Destroy();
}

void TasroS2::EksekusiSkill() {
  PlacingSkill::EksekusiSkill();
  Run(DelayAktifkanIblis());
}

Routine TasroS2::DelayAktifkanIblis() {
  ShowIblis(false);
  co_await Seconds(5);
  ShowIblis(true);
}

void TasroS2::ShowIblis(bool shown) {
  // A press can come before the demon was ever called.
  if (!objIblis) return;
  objIblis->SetActive(shown);
  scene().Spawn(efekIblis, objIblis->Position());
}

Routine TasroDoubles::Cooldown() {
  textCd().style.color = kWhite;
  return PlacingSkill::Cooldown();
}

void TasroS3::Place() {
  Put(duplikatPrefab, posisiSpawnKiri->Position());
  Put(duplikatPrefab, posisiSpawnKanan->Position());
}

}  // namespace game
