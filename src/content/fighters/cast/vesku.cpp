/*
 * Builds a fighter with three shooting skills, each made of two halves. A clip shows him aiming,
 * firing and recoiling, with no blow track in it, while a projectile template carries the hit
 * shape, the looks and the impact effects. `Fires` joins them by giving the skill a spawn point
 * and the template built from that slot's hit. So timing and poses are changed in the clips, and
 * reach and impact in the templates.
 */
#include "content/effects.h"
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/online_skills/spawning.h"
#include "game/skills/peluru.h"

namespace content {

using namespace stance;

namespace {

// The moment of the shot in all three clips. Aiming poses end around it, and muzzle effects and
// recoil are timed from it.
constexpr float kFire = 0.3f;
constexpr Vec2 kMuzzle{6.5f, 1};

Stance Aiming() {
  Stance aim = kAimProp;
  aim.prop = 90;
  return aim;
}

Stance Recoiling(float lean, Vec2 shift) {
  // The shift is added to the aiming pose, while the lean and the far arm replace what was there.
  Stance recoil = Shifted(Aiming(), shift);
  recoil.face = face::kAttack;
  recoil.lean = lean;
  recoil.farArm = {95, 115};
  recoil.prop = 66;
  return recoil;
}

// The bubble swells at the muzzle before it leaves.
Clip TembakPlasma() {
  Clip clip = Strike(kFire + 0.04f, Aiming(), Recoiling(-10, {-12, 0}), "sfx/bubble");
  // `Strike` would reach the aim only at 0.29. The extra key gets him there by 0.08 and holds it
  // while the bubble grows. It goes in second place because keys must stay in order of time.
  clip.poses.insert(clip.poses.begin() + 1, {0.08f, Aiming()});
  // The bubble grows to 1.2, the size at which the projectile is drawn, so the two match when one
  // takes over from the other.
  clip.tracks = {Flying("props/plasma-bubble",
                        {{0.08f, kMuzzle, 0, {0.1f, 0.1f}}, {kFire, kMuzzle, 90, {1.2f, 1.2f}}}),
                 Flash("effects/ring", kFire, 0.55f, kMuzzle, 0.8f, kPink.flat)};
  return clip;
}

// He gets a shock himself.
Clip TembakPetir() {
  Stance charge = Aiming();
  charge.nearArm = {-140, -170};
  Stance shocked = Aiming();
  shocked.face = face::kHurt;
  shocked.nearArm = {-110, -120, 1.3f};
  shocked.nearLeg = {-45, -45};
  shocked.farLeg = {45, 45};
  Clip clip{.length = 0.8f,
            .poses = {{0, kStand}, {0.12f, charge}, {kFire - 0.03f, charge}},
            .tracks = {Flash("props/lightning", 0.04f, kFire, {-4, 11}, 0.6f, kWhite, 90),
                       AtBack(Flash("effects/spark-big", kFire, 0.65f, {-1, 0}, 1.4f)),
                       Flash("effects/spark", kFire - 0.1f, 0.45f, kMuzzle, 0.8f)},
            .cues = {{kFire - 0.08f, "sfx/zap"}}};
  // The two poses differ by 10 across and 6 up, and swapping them every 0.04 seconds gives the
  // shaking. The charge ends at 0.27, before the first of these keys, and the closing stand has to
  // be appended afterwards.
  Alternate(clip, kFire, 0.62f, 0.04f, Shifted(shocked, {-7, 16}), Shifted(shocked, {3, 22}));
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

// The kick of it throws him off his feet.
Clip TembakRoket() {
  Stance kneel = Aiming();
  kneel.nearLeg = {-10, -85};
  kneel.farLeg = {70, 0};
  Stance blown = Recoiling(-8, {-45, 40});
  blown.roll = -32;
  blown.nearLeg = {30, 20};
  blown.farLeg = {55, 50};
  // He kneels still from 0.1 to 0.3, is thrown back 45 and up 40 by 0.42, and lands in a crouch
  // still 35 behind his place. The rocket in his hands starts to shrink at 0.24 and is gone at
  // 0.36.
  return {.length = 0.85f,
          .poses = {{0, kStand},
                    {0.1f, kneel},
                    {kFire, kneel},
                    {0.42f, blown, Ease::Out},
                    {0.62f, Shifted(kCrouch, {-35, 0}), Ease::In},
                    {0.85f, kStand}},
          .tracks = {Standing("props/toy-rocket", 0.02f, kFire + 0.06f, kMuzzle - Vec2{0, 1}, 1.2f),
                     Flash("effects/smoke", kFire, 0.8f, {4, 0}, 1.1f)},
          .cues = {{kFire - 0.04f, "sfx/rocket"}}};
}

Template Flight(const Hit& hit, const Shape& shape, Clip looks, Template onEnemy, Template onWall) {
  // Everything is captured by copy, the hit included, since this runs when a shot is built and the
  // parameters are gone by then.
  return hit.Projectile(shape, [=](Object& shot) {
    shot.Add<Animator>(looks);
    auto& peluru = shot.Add<Peluru>();
    peluru.tagMusuh = hit.targetTag;
    peluru.efekKenaEnemy = onEnemy;
    peluru.efekKenaTembok = onWall;
  });
}

Template Plasma(const Hit& hit) {
  const Template pop = Burst{.sprite = "effects/ring",
                             .size = 1.3f,
                             .seconds = 0.35f,
                             .sound = "sfx/pop",
                             .color = kPink.flat,
                             .chips = 6,
                             .chip = "effects/sparkle"}
                           .Named("letusan");
  return Flight(hit, Shape::Circle(2.6f), Tumbling("props/plasma-bubble", 1.2f, 0.5f), pop, pop);
}

// It goes through everyone in its path.
Template Petir(const Hit& hit) {
  constexpr Vec2 kMiddle{3, 0};
  // Hit box and drawing share the same middle, 3 ahead of the shot's origin, so the box reaches
  // from -4 to 10. `Ease::Step` turns the bolt over at once; a blend would squash it flat halfway.
  const Clip flicker{
      .length = 0.12f,
      .loop = true,
      .tracks = {Flying("props/lightning", {{0, kMiddle},
                                            {0.06f, kMiddle, 0, {1, -1}, 1, Ease::Step},
                                            {0.12f, kMiddle, 0, {1, -1}}})}};
  // The enemy effect is left empty, and only a wall gets sparks.
  return Flight(hit, Shape::Box({14, 4}, kMiddle), flicker, {},
                Burst{.sprite = "effects/spark", .sound = "sfx/zap"}.Named("percikan"));
}

Template Roket(const Hit& hit) {
  // The rocket rocks 3 degrees either way and ends at the angle it began with, so the loop has no
  // jump. `Leave` puts the smoke into the scene and not on the rocket, so the puffs stay behind as
  // a trail.
  const Clip trailing{
      .length = 0.08f,
      .loop = true,
      .tracks = {Dyed(Flying("props/toy-rocket", {{0, {}, 3}, {0.04f, {}, -3}, {0.08f, {}, 3}}),
                      kWhite, 1.3f)},
      .cues = {Leave(0.04f,
                     Burst{.sprite = "effects/smoke", .size = 0.5f, .seconds = 0.4f}.Named("asap"),
                     {-6, 0})}};
  const Template blast = Burst{.sprite = "effects/explosion",
                               .size = 1.2f,
                               .seconds = 0.45f,
                               .sound = "sfx/explosion",
                               .chips = 5,
                               .chip = "effects/shard"}
                             .Named("ledakan");
  return Flight(hit, Shape::Box({6, 4}), trailing, blast, blast);
}

// The shot starts short of the muzzle, so that it hits an enemy who stands close.
template <class Offline, class Online>
auto Fires(Template (*shot)(const Hit&)) {
  return [shot](const Outfit& outfit) {
    auto& skill = outfit.Add<Offline, Online>();
    // The muzzle is at x = 6.5, so shots start at x = 2.5. The lightning's box, for example, then
    // covers -1.5 to 12.5 in front of him.
    skill.spawnPoint = outfit.root.AddChild("spawnPoint", kMuzzle - Vec2{4, 0});
    skill.peluruPrefab = shot(outfit.hit);
  };
}

}  // namespace

FighterDef Vesku() {
  // `PropPunch` returns a finished attack, so the one extra value is set on a local copy before
  // that is moved into the definition.
  Attack pukul = PropPunch(20, 0.22f);
  pukul.tambahDarah = 80;
  // The three skills name no hit shape here, because each projectile template brings its own.
  return {
      .color = kPink.flat,
      .pukul = std::move(pukul),
      .s1 = {.cd = 5,
             .dmg = 55,
             .clip = TembakPlasma(),
             .script = Fires<VeskuS1, PhotonKarakterVeskuS1>(Plasma)},
      .s2 = {.cd = 8,
             .dmg = 80,
             .clip = TembakPetir(),
             .walks = false,
             .script = Fires<VeskuS2, PhotonKarakterVeskuS2>(Petir)},
      .s3 = {.cd = 11,
             .dmg = 130,
             .clip = TembakRoket(),
             .walks = false,
             .script = Fires<VeskuS3, PhotonKarakterVeskuS3>(Roket)},
  };
}

}  // namespace content
