/*
 * Supplies the conditions behind three villain habits: the object handed to the arena guard, when
 * the voice loop may speak, and when an emoji may appear. Nothing is cached, so death or a missing
 * HUD takes effect at the next call.
 */
#include "game/duel/enemy_extras.h"

#include "game/duel/enemy_health.h"
#include "game/duel/enemy_ultimate.h"
#include "game/duel/ui_manager.h"

namespace game {

const Object* EnemyKeluarMap::Target() const {
  const auto* hud = scene().Instance<UIManagerEnemy>();
  return hud ? hud->targetTeleportBalikKeMap.get() : nullptr;
}

bool EnemyLoopingAudio::MaySpeak() const {
  const auto* ultimate = object().Find<EnemyUltimate>();
  // Without an ultimate only death silences it.
  return (!ultimate || ultimate->sedangCd) && !object().Get<EnemyHealth>().sedangDead;
}

Routine EnemySpawnEmoji::SpawnEmojiBerkala() {
  co_await Seconds(delayAwal);
  for (;;) {
    SpawnEmoji();
    co_await Seconds(jedaAntarEmoji);
  }
}

void EnemySpawnEmoji::SpawnEmoji() {
  const auto* health = scene().Instance<EnemyHealth>();
  // A refused emoji is simply skipped; the loop tries again after the next pause.
  if (!health || health->sedangDead || !prefabEmoji || !parentEmoji || sprtImgEmoji.empty()) return;
  Object& emoji = parentEmoji->Spawn(prefabEmoji);
  emoji.scale = {2, 2};
  if (auto* image = emoji.FindBeneath<Image>()) {
    image->sprite = random().Pick(sprtImgEmoji);
    emoji.DestroyAfter(2);
  }
}

}  // namespace game
