/*
 * Routines that carry a villain to the player. After its first wait each one checks the player and
 * the villain's own death, since either may have changed meanwhile.
 */
#include "game/villains/moving_skills.h"

#include "game/skills/handling.h"

namespace game {

Routine Borvik3S1::MoveTowardsPlayer() {
  co_await Seconds(kAncangAncang);
  const Object* player = Player();
  if (!player) co_return;
  // The side is chosen once, so he flies on in the same direction after passing the player.
  const float arahTerbang = player->Position().x >= object().Position().x ? 1 : -1;
  for (float jarakTempuh = 0; jarakTempuh < jarakTerbang + jarakLewatiTarget && !IsDead();) {
    const float step = kecepatanTerbang * game().clock().FrameTime();
    object().SetPosition(ShortOfWalls(object(), object().Position() + Vec2{arahTerbang * step, 0}));
    // Or his chase would turn him round in mid-flight.
    object().mirrored = arahTerbang < 0;
    object().Get<Body>().velocity.x = 0;
    // Counts the step he wanted, not the one the walls allowed, so a wall cannot prolong the
    // flight: 25 units at 15 a second take about 1.7 seconds.
    jarakTempuh += step;
    co_await NextFrame();
  }
}

Routine Borvik5S1::SkillMelompatKeTarget() {
  const Ref<Object> target = Player();
  if (!target) co_return;
  auto& rb = object().Get<Body>();
  // Only the upward speed is replaced; any sideways motion carries on into the jump.
  rb.velocity.y = lompatKuat;
  co_await Seconds(delayDiUdara);
  if (!target || IsDead()) co_return;
  // One push down at the player; the chase steers the rest of the fall.
  rb.velocity = Normalized(target->Position() - object().Position()) * kecepatanTurun;
}

Routine Borvik5S2::SkillTeleport() {
  co_await Seconds(kJedaTeleport);
  const Object* player = Player();
  if (!player || IsDead()) co_return;
  scene().Spawn(prbLubang, object().Position());
  object().SetPosition(player->Position());
  // By now his position is the place of arrival, so this marks the other end.
  scene().Spawn(prbLubang, object().Position());
}

}  // namespace game
