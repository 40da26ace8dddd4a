/*
 * Defines one fighter, whose skills build on each other: the first throws a helmet, the second
 * drops him onto it, and the third lashes out with a sarong. Clips hold the poses, sounds and
 * moments of harm, while the scripts of the first two add the components that act. Times shared by
 * a clip and its script are read from the skill component, so that drawing and action keep
 * together.
 */
#include "content/effects.h"
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/online_skills/movement.h"
#include "game/online_skills/spawning.h"

namespace content {

using namespace stance;

namespace {

constexpr const char* kHelmet = "props/helmet";

Clip LemparHelm(float release) {
  Stance windUp = Holding(kHeft, kHelmet);
  windUp.farLeg = {85, 10};
  Stance pitch = EmptyHanded(kSwingProp);
  // Empty-handed from the release on, when the flying helmet takes over from the one he held.
  pitch.lean = 34;
  pitch.nearLeg = {-75, -100};
  Clip clip = Strike(release, windUp, pitch, "sfx/throw");
  // No track here switches on his own hit object, because the harm travels with the helmet.
  clip.tracks = {Flash("effects/anger", 0.1f, release, {-5, 6.5f}),
                 Flash("effects/speed-lines", release, release + 0.25f, {6, 4})};
  return clip;
}

// It hurts while it flies. Then it lies there, ringed, for him to jump to.
Template Helm(const Hit& hit, float lifetime) {
  constexpr float kFlies = 1.3f;
  constexpr Vec2 kLarge{1.2f, 1.2f};
  // The lifetime must exceed 2.1 seconds for the helmet's keys to stay in order, as the spin ends
  // at 1.8 and the fade starts 0.3 before the end. The angle rests at -1080, three full turns, so
  // that it does not unwind.
  Clip clip{.length = lifetime,
            .tracks = {Blow(0, kFlies, {}),
                       Flying(kHelmet, {{0, {}, 0, kLarge},
                                        {kFlies + 0.5f, {}, -1080, kLarge, 1, Ease::Out},
                                        {lifetime - 0.3f, {}, -1080, kLarge},
                                        {lifetime, {}, -1080, kLarge, 0}})}};
  // Stops early enough for the last ring to close before the helmet is gone. With a lifetime of 4,
  // rings start at 1.3, 1.9, 2.5 and 3.1.
  for (float time = kFlies; time < lifetime - 0.6f; time += 0.6f) {
    clip.tracks.push_back(AtBack(Flash("effects/ring", time, time + 0.6f, {}, 1.1f, kTeal.flat)));
  }
  const Template looks = Hazard("objprb", clip, hit, Shape::Circle(2.6f));
  return {
      looks.name, [looks](Object& helm) {
        helm.depth = depth::kProjectile;
        auto& body = helm.Add<Body>();
        body.mass = 0.55f;
        body.gravityScale = 3.5f;
        body.drag = 0.4f;
        // Meets only the ground, so the helmet bounces and comes to rest without pushing anyone.
        // Touches that hurt are left to the hazard's own, larger circle.
        helm.Add<Collider>(ColliderDef{
            .shape = Shape::Circle(2), .meets = layers::kGround, .friction = 1, .bounce = 0.4f});
        // The second skill's marker, named by that skill's own constant so that both sides agree.
        helm.AddChild(AyahBoranS2::kMarkerName);
        looks.build(helm);
      }};
}

// He arrives from above, belly first.
Clip MendaratDiHelm() {
  // The pose, the blow, the shock wave and the thud all hang on this moment.
  constexpr float kLands = 0.2f;
  Stance falling = Shifted(kRoar, {0, 130});
  falling.nearLeg = {-55, -20};
  falling.farLeg = {60, 20};
  Stance squat = kGather;
  squat.nearLeg = {-75, -5};
  squat.farLeg = {80, 0};
  squat.squash = {1.18f, 0.86f};
  return {.length = 0.65f,
          .poses = {{0, falling}, {kLands, squat, Ease::In}, {0.4f, kGather}, {0.65f, kStand}},
          .tracks = {Blow(kLands, kLands + 0.12f, {}),
                     AtBack(Flash("effects/shock-wave", kLands, 0.6f, {-1, kFloor}, 1.6f))},
          .cues = {{kLands, "sfx/thud"}}};
}

Clip SabetSarung() {
  constexpr const char* kSarong = "props/sarong";
  constexpr float kCrack = 0.42f;
  constexpr float kSnap = kCrack - 0.07f;
  constexpr Vec2 kRaised{2.2f, 2.4f};
  constexpr Vec2 kHand{4.5f, 0.5f};
  Clip clip = Strike(kCrack, EmptyHanded(kRaiseProp), EmptyHanded(kSwingProp), "sfx/swing-heavy");
  // The same pose as the wind-up, reached early, so the arm is already raised while the cloth
  // whirls.
  clip.poses.insert(clip.poses.begin() + 1, {0.1f, EmptyHanded(kRaiseProp)});
  // The cloth needs two tracks, as it whirls behind him and cracks in front. The second starts at
  // 0.35 seconds with the place, angle and scale at which the first ends, so the change does not
  // show.
  clip.tracks = {Blow(kCrack - 0.01f, kCrack + 0.12f, {9.5f, 0}),
                 AtBack(Flying(kSarong, {{0.06f, kRaised, 560, {0.3f, 0.8f}},
                                         {kSnap, kRaised, 120, {0.7f, 1}}})),
                 Flying(kSarong, {{kSnap, kRaised, 120, {0.7f, 1}},
                                  {kCrack, kHand, 0, {1.05f, 1}},
                                  {kCrack + 0.07f, kHand, -4, {1, -1}},
                                  {kCrack + 0.14f, kHand, -8},
                                  {clip.length, kHand, -50, {0.2f, 0.6f}}}),
                 Flash("effects/spark", kCrack, kCrack + 0.18f, {18.5f, 0.5f}, 0.6f)};
  clip.cues.push_back({kCrack, "sfx/slap"});
  return clip;
}

}  // namespace

// The third skill has no script, so it counts as a plain attack that lets another move finish
// first. Its healing makes Arm give it a HealHolder.
FighterDef AyahBoran() {
  return {
      .color = kTeal.flat,
      .pukul = PropPunch(38, 0.16f),
      .s1 = {.cd = 5,
             .dmg = 125,
             .clip = LemparHelm(AyahBoranS1().windUp),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<AyahBoranS1, PhotonKarakterAyahBoranS1>();
                   skill.t4spawn = outfit.root.AddChild("t4spawn", {5.5f, 1.5f});
                   // Uses the skill's own lifetime, so the helmet's fade ends when that time is
                   // up.
                   skill.objprb = Helm(outfit.hit, skill.lifetime);
                 }},
      .s2 = {.cd = 7,
             .dmg = 110,
             .hit = Shape::Box({19, 12}),
             .clip = MendaratDiHelm(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   outfit.Add<AyahBoranS2, PhotonKarakterAyahBoranS2>().efekTeleport =
                       TeleportPuff(kTeal.flat);
                 }},
      .s3 = {.cd = 13,
             .dmg = 170,
             .tambahDarah = 250,
             .hit = Shape::Box({18, 10}),
             .clip = SabetSarung()},
  };
}

}  // namespace content
