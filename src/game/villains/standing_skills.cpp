/*
 * Runs the skills that act on the villain himself or on those close by. Each changes some state
 * and uses a timed wait, either before the effect or to end it again.
 */
#include "game/villains/standing_skills.h"

#include "game/common/layers.h"
#include "game/fighter/health.h"
#include "game/fighter/tag_karakter.h"

namespace game {

Routine BorvikS3::jedaanim() {
  co_await Seconds(kJedaAnim);
  // Dying during the wait cancels both the heal and the shove.
  if (IsDead()) co_return;
  object().Get<Health>().TambahinDarah(tambahDarah);
  for (Object* karakter : RootsTagged(scene(), tags::kPlayer)) {
    const Vec2 away = karakter->Position() - object().Position();
    auto* body = karakter->Find<Body>();
    if (!body || Length(away) > radius) continue;
    // The push is purely sideways; a target at exactly the same x goes left.
    body->AddForce({away.x > 0 ? knockbackForce : -knockbackForce, 0});
  }
}

Routine Borvik2S2::MatiAfterDelay() {
  co_await Seconds(kDurasi);
  anim->SetBool(WordOf(slot), false);
}

Routine VillainImmunity::MakeImmune() {
  auto& enemyHealth = object().Get<Health>();
  enemyHealth.sedangKebal = true;
  object().Spawn(prbPerisai).DestroyAfter(durasiImun);
  co_await Seconds(durasiImun);
  // Even when its own ultimate made it immune meanwhile.
  enemyHealth.sedangKebal = false;
}

}  // namespace game
