/*
 * Runs the villain's ultimate as a cycle of cooldown, seizure and release. One routine tries every
 * second, and Ultimate turns the attempt down unless everything allows it. HoldBoth switches the
 * whole seizure on and off, so each start must be matched by the release in ResetUltimateState.
 */
#include "game/duel/enemy_ultimate.h"

#include "game/duel/enemy_health.h"
#include "game/duel/enemy_move.h"
#include "game/duel/player.h"
#include "game/fighter/fighter_ultimate.h"
#include "game/fighter/tag_karakter.h"

namespace game {

void EnemyUltimate::OnStart() {
  Run(InitialCooldown());
  Run(AI_Ultimate());
}

void EnemyUltimate::OnFrame(float dt) {
  // Time is added only while cooling down, because the first test short-circuits the sum.
  if (!sedangCd || (s += dt) < cd) return;
  s = 0;
  sedangCd = false;
}

Routine EnemyUltimate::InitialCooldown() {
  co_await Seconds(cd);
  sedangCd = false;
}

Routine EnemyUltimate::AI_Ultimate() {
  co_await Seconds(1);
  for (;;) {
    co_await Seconds(1);
    Ultimate();
  }
}

void EnemyUltimate::Ultimate() {
  auto* move = scene().Instance<EnemyMove>();
  const auto* health = scene().Instance<EnemyHealth>();
  const auto* player = scene().Instance<PlayerMove>();
  // sedangUltimate is needed beside sedangCd: the cooldown flag stays false during the blow, and
  // the next attempt would otherwise start a second one.
  if (sedangUltimate || sedangCd || !move || !health || !player) return;
  // Holds back while the villain itself is being held, as during the player's ultimate.
  if (move->sedangDiUltimate || health->sedangDead) return;

  PlaceInFront(player->object(), *move->targetTeleUltimatePlayer);
  Face(object(), player->object());
  HoldBoth(true);
  anim->SetTrigger(parameters::kUltimate);
  Run(ResetUltimateState());
}

Routine EnemyUltimate::ResetUltimateState() {
  co_await Seconds(kUltimateSeconds);
  // There is no wait between the release and the new cooldown, so no attempt can slip in between
  // them.
  HoldBoth(false);
  s = 0;
  sedangCd = true;
}

void EnemyUltimate::HoldBoth(bool held) {
  sedangUltimate = held;
  if (auto* body = object().Find<Body>()) {
    body->velocity = {};
    body->frozen = held;
  }
  if (auto* player = scene().Instance<PlayerMove>()) player->sedangDiUltimate = held;
  if (auto* move = scene().Instance<EnemyMove>()) move->sedangDiUltimate = held;
  if (auto* health = scene().Instance<EnemyHealth>()) {
    held ? health->MulaiKebal() : health->AkhiriKebal();
  }
  scene().Instance<UIManager>()->objPanelUltimateEnemy->SetActive(held);
}

}  // namespace game
