#pragma once

#include "game/prison/pruwik_health.h"

namespace game {

// A weapon's hit: pushes `musuh` away from `asal` and hurts it, as far as it has a body and health.
inline void Hantam(Object& musuh, Vec2 asal, float dorongan, float dmg) {
  if (auto* body = musuh.Find<Body>())
    body->AddImpulse(Normalized(musuh.Position() - asal) * dorongan);
  if (auto* health = musuh.Find<PruwikHealth>()) health->KuranginDarah(dmg);
}

}  // namespace game
