/*
 * Each skill waits out a wind-up in a routine before it moves anyone. The lift settles on its
 * enemy at the press, while the shoves look for those in reach only after the wind-up. A shove by
 * default starts its countdown once its effect is over, and so has to block its button by itself
 * until then.
 */
#include "game/skills/wrestling.h"

#include "game/skills/handling.h"

namespace game {

void LempurS1::CekMusuhDiJangkauan() {
  const std::vector<Object*> inReach = EnemiesInReach();
  if (!inReach.empty()) targetMusuh = inReach.front();
  SetLit(!sedangCd && !inReach.empty());
}

void LempurS1::EksekusiSkill() {
  if (!targetMusuh) return;
  Skill::EksekusiSkill();
  Hold(*targetMusuh);
  Run(SkillAngkatDanBanting(targetMusuh));
}

Routine LempurS1::SkillAngkatDanBanting(Ref<Object> musuh) {
  co_await Seconds(kWindUp);
  if (!musuh) co_return;
  Weightless lifted(*musuh);
  const Vec2 start = musuh->Position();
  // Taken once, so the enemy rises to above where the fighter stood, even if she walks on.
  const Vec2 overhead = object().Position() + Vec2{0, tinggiAngkatan};
  for (float elapsed = 0; musuh && elapsed < durasiAngkat;) {
    elapsed += game().clock().FrameTime();
    // Time is added before the move, so the last step overshoots and is clamped: 0.51 of 0.5
    // seconds gives 1, exactly overhead.
    PlaceClear(*musuh, Lerp(start, overhead, Clamp01(elapsed / durasiAngkat)));
    co_await NextFrame();
  }
  co_await Seconds(durasiTahan);
  if (Body* body = lifted.Release()) {
    // The facing is read now, so turning during the lift changes the side. At 80 the enemy leaves
    // with about 57 sideways and 57 down.
    body->velocity = Normalized({Forward(), -1}) * kekuatanBantingan;
  }
}

void Shove::EksekusiSkill() {
  if (countsFromPress) {
    Skill::EksekusiSkill();
    Run(SkillEfek());
    return;
  }
  Animate();
  // Set by hand, because the countdown that normally sets it has yet to start.
  sedangCd = true;
  SetLit(false);
  Run(EfekLaluCooldown());
}

Routine Shove::EfekLaluCooldown() {
  co_await SkillEfek();
  StartCooldown();
}

void Shove::ThrowThoseInReach(Vec2 velocity) {
  for (Object* musuh : EnemiesInReach()) {
    Hold(*musuh);
    SetVelocity(*musuh, velocity);
  }
}

Routine LempurS2::SkillEfek() {
  co_await Seconds(kWindUp);
  ThrowThoseInReach({Forward() * kekuatanDorongan, 5});
}

Routine LempurS3::SkillEfek() {
  co_await Seconds(kWindUp);
  const std::vector<Object*> present = Enemies();
  // Kept as references that turn empty, since an enemy can be destroyed while the others hang in
  // the air. The list holds all enemies, not just those tossed.
  const std::vector<Ref<Object>> semuaMusuh(present.begin(), present.end());
  ThrowThoseInReach({0, ketinggianAngkat});
  co_await Seconds(jedaDiAtas);
  for (const Object* musuh : semuaMusuh) {
    if (musuh) SetVelocity(*musuh, {-Forward() * kekuatanTendangan, -5});
  }
}

}  // namespace game
