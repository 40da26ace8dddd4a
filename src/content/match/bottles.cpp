/*
 * Supplies a match with its two kinds of pick-up bottle and the nine places where they can drop.
 * AddBottleDrops puts the dropper on the object it is given, hands it two templates, and adds the
 * drop points as children of the same object. Each template is a builder that turns an empty
 * object into a tagged trigger with a looping picture and a short appearance.
 */
#include "content/figure/figure.h"
#include "content/match/arena.h"
#include "content/match/scale.h"
#include "game/common/layers.h"
#include "game/duel/spawn_botol_prb.h"

namespace content {

namespace {

// Low ones are walked into; high ones take a jump.
constexpr Vec2 kDropPoints[] = {{-64, 3.5f}, {-50, 20},  {-36, 3.5f}, {-12, 3.5f}, {0, 20},
                                {12, 3.5f},  {36, 3.5f}, {50, 20},    {64, 3.5f}};

// The glow and the bottle end on the same key values as they begin with, so the loop has no jump:
// the bottle tilts from -5 to 5 by 0.8 s and is back at -5 by 1.6 s. The sparkle is at zero alpha
// at 0.2 s and again at 0.8 s, so it too is gone when the loop restarts.
Clip Hover(const char* sprite) {
  constexpr float kLength = 1.6f;
  const Track glow{.sprite = "effects/glow",
                   .unit = kRigUnit,
                   .keys = {{0},
                            {kLength / 2, {}, 0, {1.2f, 1.2f}, 1, Ease::Smooth},
                            {.time = kLength, .ease = Ease::Smooth}}};
  const Track bottle{
      .sprite = sprite,
      .unit = 1.2f * kRigUnit,
      .keys = {{0, {0, -0.3f}, -5},
               {.time = kLength / 2, .at = {0, 0.5f}, .angle = 5, .ease = Ease::Smooth},
               {.time = kLength, .at = {0, -0.3f}, .angle = -5, .ease = Ease::Smooth}}};
  const Track sparkle{.sprite = "effects/sparkle",
                      .unit = kRigUnit,
                      .keys = {{0.2f, {2, 2}, 0, {0.7f, 0.7f}, 0},
                               {0.5f, {2, 2}, 45, {0.7f, 0.7f}},
                               {0.8f, {2, 2}, 90, {0.7f, 0.7f}, 0}}};
  return {.name = "melayang", .length = kLength, .loop = true, .tracks = {glow, bottle, sparkle}};
}

// The builder captures the two pointers, not the text, so both strings must outlive the template.
// The literals and tag constants passed below do.
Template Bottle(const char* tag, const char* sprite) {
  return {
      tag, [=](Object& bottle) {
        bottle.SetTag(tag);
        bottle.depth = depth::kPickUp;
        bottle.Add<Collider>(
            ColliderDef{.shape = Shape::Circle(2.5f), .meets = layers::kHurt, .trigger = true});
        // The looping clip sits on a child because the bottle itself carries a second Animator,
        // which fades the whole object in over 0.3 s.
        bottle.AddChild("gambar").Add<Animator>(Hover(sprite));
        const Track appear{.object = Track::kSelf, .keys = {{0, {}, 0, {1, 1}, 0}, {0.3f}}};
        bottle.Add<Animator>(Clip{.name = "muncul", .tracks = {appear}, .cues = {{0, "sfx/pop"}}});
      }};
}

}  // namespace

void AddBottleDrops(Object& root) {
  auto& dropper = root.Add<SpawnBotolPrb>();
  dropper.energyBottlePrefab = {Bottle(tags::kBotolEnergy, "props/bottle-energy"),
                                Bottle(tags::kBotolHealth, "props/bottle-health")};
  for (const Vec2 at : kDropPoints) dropper.t4spawnAcak.push_back(root.AddChild("t4spawnAcak", at));
}

}  // namespace content
