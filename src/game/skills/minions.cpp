/*
 * One press starts three routines side by side: the stand, the countdown and the calling of
 * minions. Each minion then lives on its own, choosing every frame by distance whether to attack,
 * walk or stand, while a separate routine times its end.
 */
#include "game/skills/minions.h"

#include "game/fighter/fighter_move.h"
#include "game/fighter/health.h"

namespace game {

void VaktaS2::EksekusiSkill() {
  Run(Bertapa());
  StartCooldown();
  Run(SpawnMinions(10));
}

Routine VaktaS2::Cooldown() {
  BeginCooldown();
  // The full number is shown during the stand, and the counting follows.
  textCd().text = std::to_string(cd);
  co_await Seconds(kHoldSeconds);
  co_await Skill::Cooldown();
}

Routine VaktaS2::Bertapa() {
  auto& health = object().Get<Health>();
  auto& move = object().Get<FighterMove>();
  anim->SetBool(WordOf(slot), true);
  // Whatever is switched on here must be switched off after the wait, or he stays invulnerable and
  // rooted.
  health.MulaiKebal();
  move.sedangDiam = true;
  co_await Seconds(kHoldSeconds);
  anim->SetBool(WordOf(slot), false);
  health.AkhiriKebal();
  move.sedangDiam = false;
}

Routine VaktaS2::SpawnMinions(int jumlahMinion) {
  for (int i = 0; i < jumlahMinion; ++i) {
    const Vec2 at = spawnPoint->Position() + Vec2{random().Between(-2, 2), 0};
    // The tag must be set before the minion's `OnStart` searches by it.
    scene().Spawn(minionPrefab, at).Get<VaktaS2Minion>().tagMusuh = fighter().EnemyTag();
    // Ten minions take one second, well within the stand.
    co_await Seconds(0.1);
  }
}

void VaktaS2Minion::OnStart() {
  CariMusuh();
  Run(DestruksiMinion());
}

void VaktaS2Minion::OnFrame(float dt) {
  // Without its quarry it stays as it was until it goes.
  if (!musuh) return;
  const float jarak = Distance(object().Position(), musuh->Position());
  if (jarak <= jarakSerang) {
    // This runs every frame, and the flag holds it to one attack in two seconds.
    if (!sedangMenyerang) Run(SerangMusuh());
  } else if (jarak <= jarakDeteksiMusuh) {
    GerakMenujuMusuh(dt);
  } else {
    anim->SetBool(parameters::kJalan, false);
  }
}

void VaktaS2Minion::CariMusuh() { musuh = scene().FindTagged(tagMusuh); }

void VaktaS2Minion::GerakMenujuMusuh(float dt) {
  object().SetPosition(MoveTowards(object().Position(), musuh->Position(), kecepatanGerak * dt));
  object().mirrored = musuh->Position().x < object().Position().x;
  anim->SetBool(parameters::kJalan, true);
}

Routine VaktaS2Minion::SerangMusuh() {
  sedangMenyerang = true;
  anim->SetTrigger(kAttack);
  co_await Seconds(2);
  sedangMenyerang = false;
}

Routine VaktaS2Minion::DestruksiMinion() {
  co_await Seconds(15);
  anim->SetTrigger(kDead);
  object().DestroyAfter(1);
}

}  // namespace game
