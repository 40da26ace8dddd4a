/*
 * Turns a Hit into objects that can land it, whether a fighter's own hit object or a free
 * projectile.
 */
#include "content/fighters/attack.h"

#include "content/match/scale.h"

namespace content {

void Hit::Arm(Object& object, const Shape& shape, bool swept) const {
  object.name = name;
  object.Add<Collider>(
      ColliderDef{.shape = shape, .meets = meets, .trigger = true, .swept = swept});
  // Only an attack that also heals needs to know its attacker, so it gets the other holder.
  if (tambahDarah == 0) {
    object.Add<DamageHolder>().dmg = dmg;
    return;
  }
  auto& holder = object.Add<HealHolder>();
  holder.dmg = dmg;
  holder.tambahDarah = tambahDarah;
  holder.health = attacker;
}

Clip Hit::Bound(Clip clip) const {
  for (Track& track : clip.tracks) {
    if (track.object == kHitObject) track.object = name;
  }
  return clip;
}

Template Hit::Projectile(const Shape& shape, std::function<void(Object&)> dress) const {
  return {name, [hit = *this, shape, dress = std::move(dress)](Object& projectile) {
            projectile.depth = depth::kProjectile;
            hit.Arm(projectile, shape, true);
            // Runs last, on an object already named and armed.
            dress(projectile);
          }};
}

}  // namespace content
