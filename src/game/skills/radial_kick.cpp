/*
 * The press only starts the clip, the countdown and a timer; enemies are gathered when the wind-up
 * ends, so one who steps out of the circle in time is spared.
 */
#include "game/skills/radial_kick.h"

#include "game/common/layers.h"
#include "game/fighter/tag_karakter.h"

namespace game {

std::vector<Object*> RadialKick::EnemiesInReach() const {
  std::vector<Object*> enemies;
  const Shape circle = Shape::Circle(jangkauanSkill);
  for (const Object* touched :
       game().physics().Overlap(circle, object().Position(), layers::kHurt)) {
    if (Object* musuh = IsEnemy(*touched) ? RootOf(*touched) : nullptr) enemies.push_back(musuh);
  }
  return enemies;
}

void RadialKick::EksekusiSkill() {
  Skill::EksekusiSkill();
  After(kWindUp, [this] { TendangMusuh(); });
}

void RadialKick::TendangMusuh() {
  for (Object* musuh : EnemiesInReach()) {
    Hold(*musuh);
    auto* body = musuh->Find<Body>();
    if (!body) continue;
    // With the old motion cleared, the impulse alone sets the speed, so an enemy running in flies
    // off as fast as one standing still.
    if (!soft) body->velocity = {};
    body->AddImpulse(Normalized(OffsetTo(*musuh)) * kekuatanTendangan);
  }
}

}  // namespace game
