/*
 * Two timed leaps, written as routines that set velocities and wait between them. Pirsa's runs
 * only if an enemy is found in the box above her, and ends by sending that enemy down. Haji
 * Jambol's needs no target and guards itself with a flag.
 */
#include "game/skills/leap.h"

#include "game/skills/handling.h"

namespace game {

std::vector<Object*> PirsaS3::EnemiesInReach() const {
  std::vector<Object*> enemies = Enemies();
  std::erase_if(enemies, [this](const Object* musuh) {
    const Vec2 offset = OffsetTo(*musuh);
    return std::abs(offset.x) > jangkauanSkillX || offset.y <= 0 || offset.y > jangkauanSkillY;
  });
  return enemies;
}

void PirsaS3::EksekusiSkill() {
  Skill::EksekusiSkill();
  CariMusuhDiAtas();
}

void PirsaS3::CariMusuhDiAtas() {
  Object* lowest = Least([](Vec2 offset) { return offset.y; }, jangkauanSkillY);
  if (lowest) Run(MelompatKeMusuh(lowest));
}

Routine PirsaS3::MelompatKeMusuh(Ref<Object> targetMusuh) {
  // The rise is the same at any angle: an offset of (3, 4) gives 0.6 sideways, so a speed of 60
  // becomes (36, 60).
  SetVelocity(object(), Vec2{Normalized(OffsetTo(*targetMusuh)).x, 1} * kecepatanLompat);
  co_await Seconds(0.5);
  // The enemy may have left during the wait.
  if (targetMusuh) co_await MembantingMusuh(targetMusuh);
}

Routine PirsaS3::MembantingMusuh(Ref<Object> targetMusuh) {
  SetVelocity(object(), {});
  co_await Seconds(0.2);
  SetVelocity(object(), {0, -kecepatanTurun});
  co_await Seconds(0.5);
  if (targetMusuh) SetVelocity(*targetMusuh, {0, -kecepatanTurunMusuh});
}

void HajiJambolS3::EksekusiSkill() {
  // A second press would start another routine over the one still running.
  if (sedangMenendang) return;
  Skill::EksekusiSkill();
  Run(SkillLompatDanTendang());
}

Routine HajiJambolS3::SkillLompatDanTendang() {
  auto& rb = object().Get<Body>();
  sedangMenendang = true;
  rb.velocity.y = tinggiLompatan;
  co_await Seconds(0.5);
  rb.velocity.y = -kecepatanTurun;
  co_await Seconds(0.5);
  sedangMenendang = false;
}

}  // namespace game
