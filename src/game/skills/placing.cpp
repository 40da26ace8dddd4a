/*
 * A press runs the common skill and then `Place`, at once or after the wind-up. The subclasses
 * choose the spot, and `Put` keeps it short of walls and sets the lifetime.
 */
#include "game/skills/placing.h"

#include "game/fighter/tag_karakter.h"
#include "game/skills/handling.h"

namespace game {

void PlacingSkill::EksekusiSkill() {
  if (guarded && sedangCd) return;
  Skill::EksekusiSkill();
  if (windUp == 0) return Place();
  After(windUp, [this] { Place(); });
}

Routine PlacingSkill::Cooldown() {
  // The wait equals the one before `Place`, so both end together.
  if (placesFirst) co_await Seconds(windUp);
  co_await Skill::Cooldown();
}

Object& PlacingSkill::Put(const Template& thing, Placement placement) {
  placement.position = ShortOfWalls(object(), placement.position);
  Object& placed = scene().Spawn(thing, placement);
  placed.DestroyAfter(lifetime);
  return placed;
}

void AyahBoranS1::Place() {
  constexpr float kForce = 1000;
  constexpr Vec2 kLift{0, 0.2f};
  if (auto* body = Put(objprb, t4spawn->Position()).Find<Body>()) {
    // Facing along (1, 0), the lift makes the force about (981, 196).
    body->AddForce(Normalized(object().Right() + kLift) * kForce);
  }
}

void KuswetS3::Place() {
  if (const Object* musuh = NearestTagged(object(), fighter().EnemyTag(), jarakDeteksi)) {
    Put(pedangPrefab, musuh->Position() + Vec2{0, kAbove});
  }
}

void VeskuShot::Place() {
  if (!peluruPrefab || !spawnPoint) return;
  Run(GerakkanPeluru(Put(peluruPrefab, spawnPoint->WorldPlacement())));
}

Routine VeskuShot::GerakkanPeluru(Ref<Object> peluru) {
  // The reference turns null when the shot is destroyed, by its lifetime or otherwise, and that
  // ends the loop.
  while (peluru) {
    peluru->localPosition += peluru->Right() * kecepatanPeluru * game().clock().FrameTime();
    co_await NextFrame();
  }
}

}  // namespace game
