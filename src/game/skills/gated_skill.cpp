/*
 * Filters enemies by distance and picks the one that measures least.
 */
#include "game/skills/gated_skill.h"

namespace game {

std::vector<Object*> RadiusSkill::EnemiesInReach() const {
  std::vector<Object*> enemies = Enemies();
  std::erase_if(enemies,
                [this](const Object* musuh) { return Length(OffsetTo(*musuh)) > jangkauanSkill; });
  return enemies;
}

Object* GatedSkill::Least(float (*measure)(Vec2), float limit) const {
  Object* least = nullptr;
  for (Object* musuh : EnemiesInReach()) {
    const float measured = measure(OffsetTo(*musuh));
    // The limit shrinks to the best so far, so of 30, 12 and 12 under 50 the first 12 wins.
    if (measured >= limit) continue;
    least = musuh;
    limit = measured;
  }
  return least;
}

}  // namespace game
