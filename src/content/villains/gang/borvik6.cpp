/*
 * Builds a villain who leaves the damage to machines: a toy tank that fires a shell, a salute that
 * does nothing, and a missile that comes down on the player. The tank and its shell are tracks of
 * his own clip, with the shell on kHitObject. The missile is shown twice, first as a harmless
 * picture rising behind him and then as a projectile template spawned high above, with a second
 * template for the sight that marks the target. Lengths of the sight and the flight are taken from
 * the skill class, and their tracks are filled in by loops to fit.
 */
#include "content/villains/gang.h"
#include "game/villains/spawning_skills.h"

// The mad general: feeble up close, he lets his toys do the fighting.
namespace content {

using namespace stance;
using namespace gang;

namespace {

// One picture for both the launch and the falling missile, so that they are seen as the same one.
constexpr const char* kMissile = "villain-props/missile";

// Pressing the button opens both the tank attack and the missile launch, so a change here shows in
// two skills.
constexpr Stance kPress{.lean = 8,
                        .head = 10,
                        .face = face::kTense,
                        .nearArm = {55, 105, 1.2f},
                        .farArm = {55, 105},
                        .prop = 0};
constexpr Stance kCommand{.lean = 12,
                          .head = -12,
                          .face = face::kAttack,
                          .nearArm = {-60, 20},
                          .farArm = {105, 110, 1.3f},
                          .nearLeg = {-35, -25},
                          .farLeg = {40, 0},
                          .prop = 60};

Clip TembakTank() {
  // Times the command stance, the recoil, the shell and the shot's sound. It must lie between
  // 0.45, when the tank has arrived, and 0.97, since the recoil key 0.08 later has to come before
  // the tank settles at 1.05.
  constexpr float kFire = 0.75f;
  constexpr Vec2 kTank{5.5f, kFloor};
  // The flash sits at the barrel's end, but the shell starts at x 7, inside the tank, so that it
  // comes out from behind the picture and the hit also covers the space beside the barrel. It
  // flies 18 in 0.4 seconds, to x 25, where the explosion starts at the same moment.
  constexpr Vec2 kMuzzle{10, -2.9f};
  return {.length = 1.5f,
          .poses = {{0, kStand},
                    {0.2f, kPress},
                    {kFire - 0.1f, Shifted(kPress, {-6, 0})},
                    {kFire, kCommand, Ease::In},
                    {1.25f, kCommand},
                    {1.5f, kStand}},
          .tracks = {Warning(0.2f, kFire),
                     Flying("villain-props/toy-tank", {{0, {-3, kFloor}, 0, {0.4f, 0.4f}},
                                                       {0.45f, kTank, 0, {1, 1}, 1, Ease::Out},
                                                       {kFire, kTank},
                                                       {kFire + 0.08f, kTank - Vec2{1.5f, 0}, 12},
                                                       {1.05f, kTank},
                                                       {1.3f, kTank},
                                                       {1.45f, kTank, 0, {0.4f, 0.4f}, 0}}),
                     Flash("effects/muzzle-flash", kFire, kFire + 0.2f, kMuzzle + Vec2{1, 0}, 1.3f),

                     Flying("villain-props/tank-shell", {{kFire, {7, -2.9f}}, {1.15f, {25, -2.9f}}},
                            kHitObject),
                     Flash("effects/explosion", 1.15f, 1.5f, {25, -2.9f}, 0.6f)},
          .cues = {{0, "sfx/cart"}, {kFire, "sfx/shoot"}, {1.15f, "sfx/explosion"}}};
}

// All show: a moment in which to hit him.
Clip Hormat() {
  const Stance salute{.lean = -8,
                      .head = -8,
                      .face = face::kTense,
                      .nearArm = {-115, -185, 1.2f},
                      .farArm = {12, 14},
                      .nearLeg = {-3, 0},
                      .farLeg = {3, 0},
                      .squash = {0.96f, 1.06f}};
  // Differs from the salute in face and lean alone, so switching between them rocks the body from
  // -8 to 6 while the saluting arm stays in place.
  Stance bark = salute;
  bark.face = face::kAttack;
  bark.lean = 6;
  Clip clip{.length = 1.3f,
            .poses = {{0, kStand}},
            .tracks = {Flash("effects/sparkle", 0.15f, 0.55f, {0.5f, -0.5f}, 1.2f, kYellow.flat),
                       Flash("effects/sparkle", 0.3f, 0.7f, {1.5f, 7}, 1.2f, kYellow.flat)},
            .cues = {{0.1f, "sfx/whistle"}, {0.55f, "sfx/drum"}}};
  // Adds its keys after the opening stance and before the closing one pushed next, which keeps
  // them in order of time. With no hit track here and no script on the skill, the salute cannot
  // harm the player.
  Alternate(clip, 0.15f, 1.15f, 0.18f, salute, bark);
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

Clip LuncurkanRudal() {
  Stance skyward = kRoar;
  skyward.head = -28;
  // The missile is turned by 90 to stand upright behind him, grows into view, waits until 0.55 and
  // then climbs to 50 while fading out. It is not on kHitObject, so nobody is hurt by the launch.
  return {.length = 1.5f,
          .poses = {{0, kStand},
                    {0.2f, kPress},
                    {0.55f, Shifted(kPress, {0, -4})},
                    {0.7f, skyward, Ease::Out},
                    {1.25f, skyward},
                    {1.5f, kStand}},
          .tracks = {AtBack(Flying(kMissile, {{0, {-7, -4}, 90, {0.4f, 0.4f}},
                                              {0.25f, {-7, -1}, 90, {1, 1}, 1, Ease::Overshoot},
                                              {0.55f, {-7, -1}, 90},
                                              {1.35f, {-7, 40}, 90, {1, 1}, 1, Ease::In},
                                              {1.45f, {-7, 50}, 90, {1, 1}, 0}})),
                     Flash("effects/smoke", 0.5f, 1.3f, {-7, -4}, 1.3f)},
          .cues = {{0.2f, "sfx/click"}, {0.55f, "sfx/rocket"}}};
}

// It closes in on the player, ticking.
Template Bidikan() {
  Clip clip{.length = Borvik6S3::kJedaRudal};
  // Each mark lasts 0.5 and the next begins as it ends, 0.22 smaller: 2.6, 2.38, 2.16 and so on.
  // The size would drop below zero at the mark for 6 seconds, so the wait must not be longer than
  // that.
  for (float time = 0, size = 2.6f; time < clip.length; time += 0.5f, size -= 0.22f) {
    clip.tracks.push_back(Flash("villain-props/target", time, time + 0.5f, {-1, 0}, size));
    clip.cues.push_back({time, "sfx/reel-stop"});
  }
  // The clip is copied into the builder, because the sight is made long after this function has
  // returned.
  return {"prbBidikan", [clip](Object& sight) { sight.Add<Animator>(clip); }};
}

Template Rudal(const Hit& hit) {
  constexpr float kEnd = Borvik6S3::kUmurRudal;
  Clip flying{.length = kEnd, .cues = {{0, "sfx/missile"}}};
  // A puff lasts 0.4 and the loop stops that long before the end, so that the last one can fade.
  // Puffs drift from -4 to -12 along the missile's own axis and so trail behind it whichever way
  // it is turned.
  for (float time = 0; time < kEnd - 0.4f; time += 0.15f) {
    flying.tracks.push_back(
        Flying("effects/smoke",
               {{time, {-4, 0}, 0, {0.3f, 0.3f}}, {time + 0.4f, {-12, 0}, 60, {0.6f, 0.6f}, 0}}));
  }
  // The missile is shown for the whole of kEnd, the life given by the skill, so it does not vanish
  // before its time is up.
  flying.tracks.push_back(Standing(kMissile, 0, kEnd, {}));
  return Shot{.shape = Shape::Circle(1.8f),
              .flying = std::move(flying),
              .struck = {.length = 0.6f,
                         .tracks = {Flash("effects/explosion", 0, 0.55f, {}, 1.3f)},
                         .cues = {{0, "sfx/explosion"}}},
              .menghadapArah = true}
      .Landing(hit);
}

}  // namespace

VillainDef Borvik6() {
  return {
      .color = kGreen.flat,
      .barHeight = 11.8f,
      .pukul = Telegraphed(PropPunch(40, 0.3f), 2),
      .s1 = {.cd = 5, .dmg = 130, .hit = Shape::Circle(2), .clip = TembakTank()},
      .s2 = {.cd = 14, .clip = Hormat(), .state = GiveWay},
      .s3 = {.cd = 9,
             .dmg = 170,
             .clip = LuncurkanRudal(),
             .state =
                 [](AnimatorState& state) {
                   state.yields = true;
                   state.patience = 1.5f;
                 },
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.root.Add<Borvik6S3>();
                   // High above him, where the missile seen at the launch has gone, so that its
                   // return looks like the same flight.
                   skill.t4spawn = outfit.root.AddChild("t4spawn", {0, 34});
                   // The hit goes to the missile, which has its own circle of 1.8. The sight below
                   // takes none and only marks the place.
                   skill.prbNuklir = Rudal(outfit.hit);
                   skill.prbBidikan = Bidikan();
                   // Barely faster than a fighter, who can outrun its fuel.
                   skill.kecepatan = 23;
                 }},
  };
}

}  // namespace content
