/*
 * Each enemy in reach gets its own routine and its own tether, and is moved a little every frame
 * until it is close, gone or out of time.
 */
#include "game/skills/pull.h"

#include "game/skills/handling.h"

namespace game {

namespace {

void Stretch(Object& tether, const Object& to) {
  // Measured in the parent's frame, since the tether's angle and scale are relative to it.
  const Vec2 end = tether.parent()->WorldFrame().Inverse().Point(to.Position());
  tether.angle = AngleOf(end);
  tether.scale.x = Length(end);
}

}  // namespace

void PirsaS1::EksekusiSkill() {
  Skill::EksekusiSkill();
  TarikMusuh();
}

void PirsaS1::TarikMusuh() {
  for (Object* musuh : EnemiesInReach()) Run(TarikKeKarakter(musuh));
}

Routine PirsaS1::TarikKeKarakter(Ref<Object> musuh) {
  Object& tether = object().Spawn(selendang);
  for (float left = longestPull; musuh && left > 0 && Length(OffsetTo(*musuh)) > jarakAkhir;) {
    const float dt = game().clock().FrameTime();
    musuh->SetPosition(MoveTowards(musuh->Position(), object().Position(), kecepatanTarik * dt));
    // Stretched after the move, so its end stays on the enemy.
    Stretch(tether, *musuh);
    left -= dt;
    co_await NextFrame();
  }
  tether.Destroy();
  // Drops any speed gathered on the way.
  if (musuh) SetVelocity(*musuh, {});
}

}  // namespace game
