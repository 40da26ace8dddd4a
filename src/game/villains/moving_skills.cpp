#include "game/villains/moving_skills.h"

#include "game/skills/handling.h"

namespace game {

Routine Borvik3S1::MoveTowardsPlayer() {
  co_await Seconds(kAncangAncang);
  const Object* player = Player();
  if (!player) co_return;
  const float arahTerbang = player->Position().x >= object().Position().x ? 1 : -1;
  for (float jarakTempuh = 0; jarakTempuh < jarakTerbang + jarakLewatiTarget && !IsHeld();) {
    const float step = kecepatanTerbang * game().clock().FrameTime();
    object().SetPosition(ShortOfWalls(object(), object().Position() + Vec2{arahTerbang * step, 0}));
    // Or his chase would turn him round in mid-flight.
    object().mirrored = arahTerbang < 0;
    object().Get<Body>().velocity.x = 0;
    jarakTempuh += step;
    co_await NextFrame();
  }
}

Routine Borvik5S1::SkillMelompatKeTarget() {
  const Ref<Object> target = Player();
  if (!target) co_return;
  auto& rb = object().Get<Body>();
  rb.velocity.y = lompatKuat;
  co_await Seconds(delayDiUdara);
  if (!target || IsHeld()) co_return;
  const Vec2 way = target->Position() - object().Position();
  tukikan_ = rb.velocity = Normalized(way) * kecepatanTurun;
  co_await Seconds(Length(way) / kecepatanTurun);
  if (std::exchange(tukikan_, std::nullopt)) rb.velocity = {};
}

// The chase sets the speed anew in every frame, so the dive has to insist.
void Borvik5S1::OnPhysicsStep() {
  if (tukikan_ && IsHeld()) tukikan_.reset();
  if (tukikan_) object().Get<Body>().velocity = *tukikan_;
}

Routine Borvik5S2::SkillTeleport() {
  co_await Seconds(kJedaTeleport);
  const Object* player = Player();
  if (!player || IsHeld()) co_return;
  scene().Spawn(prbLubang, object().Position());
  object().SetPosition(player->Position());
  scene().Spawn(prbLubang, object().Position());
}

}  // namespace game
