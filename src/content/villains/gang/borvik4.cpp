/*
 * Builds a heavy villain who uses iron: a ball swung on a chain, a guard behind a shield, and
 * balls thrown up that later drop from above. The chain attack is wholly a clip, with its hit on
 * the ball's outward flight. The other two pair a clip of his gesture with a template given to the
 * skill, one for the shield and one for the falling ball. The falling ball adds a floor mark to
 * what Shot builds, and its landing cue removes that mark by name, so the names of the child
 * objects tie the two together.
 */
#include "content/villains/gang.h"
#include "game/common/ground_shadow.h"
#include "game/villains/spawning_skills.h"
#include "game/villains/standing_skills.h"

// The iron strongman: slow, hard to dent, and every blow of his is heavy.
namespace content {

using namespace stance;
using namespace gang;

namespace {

constexpr const char* kBall = "villain-props/iron-ball";

Clip AyunRantai() {
  constexpr float kThrow = 0.7f;
  constexpr float kOut = 1.05f;
  constexpr float kBack = 1.5f;
  constexpr float kChainLength = 8.5f;
  constexpr Vec2 kHand{5, 1};
  constexpr Vec2 kReach{21, 1};
  constexpr Vec2 kSlack{0.05f, 1};
  // The chain stays at the hand and is stretched along x to meet the ball: (21 - 5) / 8.5 is about
  // 1.88 times its picture. Moving the hand or the reach adjusts this by itself, but a new chain
  // picture needs a new kChainLength.
  constexpr Vec2 kTaut{(kReach.x - kHand.x) / kChainLength, 1};
  constexpr Vec2 kOverhead{3, 4.4f};
  const Stance whirl = EmptyHanded(kRaiseProp);
  const Stance cast = EmptyHanded(kSwingProp);
  Track circling = Flying(kBall, {});
  // Steps of 1/16 add up exactly in a float, so turn does reach 1 and the last of the 17 keys
  // falls on kThrow. Each key is 45 degrees on from the last, two full turns in all, matching the
  // -720 of the whirling chain. At 0.55 that chain spans about 4.7, just short of the ball's
  // circle of 5.
  for (float turn = 0; turn <= 1; turn += 1.f / 16) {
    circling.keys.push_back({turn * kThrow, kOverhead + Heading(-720 * turn) * 5});
  }
  // The ball passes between three tracks, at kThrow and at kOut, and is on kHitObject only while
  // flying outwards. At kBack the same aiming stance comes twice, 0.02 apart, first empty and then
  // with the prop, so that the prop returns without any movement of the arm.
  return {.length = kBack + 0.2f,
          .poses = {{0, whirl},
                    {kThrow - 0.06f, Shifted(whirl, {-8, 0})},
                    {kThrow, cast, Ease::In},
                    {kOut + 0.1f, cast},
                    {kBack, EmptyHanded(kAimProp)},
                    {kBack + 0.02f, kAimProp},
                    {kBack + 0.2f, kStand}},
          .tracks = {Warning(0, kThrow),
                     AtBack(Flying("villain-props/chain", {{0, kOverhead, 0, {0.55f, 1}},
                                                           {kThrow, kOverhead, -720, {0.55f, 1}}})),
                     std::move(circling),
                     Flying("villain-props/chain", {{kThrow, kHand, 0, kSlack},
                                                    {kOut, kHand, 0, kTaut},
                                                    {kBack, kHand, 0, kSlack, 1, Ease::In}}),
                     Flying(kBall, {{kThrow, kHand}, {kOut, kReach, -200}}, kHitObject),
                     Flying(kBall, {{kOut, kReach, -200}, {kBack, kHand, 0, {1, 1}, 1, Ease::In}})},
          .cues = {{0, "sfx/swing"},
                   {0.33f, "sfx/swing"},
                   {kThrow - 0.05f, "sfx/swing-heavy"},
                   {kOut, "sfx/clang"}}};
}

Clip Bertahan() {
  // His prop is put away during the guard, as the iron shield is drawn by its own template. The
  // clip has no hit track and the skill no damage.
  Stance guard = EmptyHanded(kCrouch);
  guard.head = 10;
  guard.farArm = {70, 110};
  return {
      .length = 2,
      .poses = {{0, EmptyHanded(kStand)}, {0.15f, guard, Ease::Out}, {1.8f, guard}, {2, kStand}}};
}

Template PerisaiBesi(float seconds) {
  const Clip clip{
      .length = seconds,
      .tracks = {Dyed(Standing("effects/shield", 0, seconds, {0, 0.5f}), kSky.flat, 1.25f),
                 Standing("villain-props/iron-shield", 0, seconds, {4.5f, -1}, 1.25f),
                 Flash("effects/sparkle", 0.15f, 0.6f, {6.5f, 2.5f}, 1.5f)},
      .cues = {{0, "sfx/shield"}, {0.1f, "sfx/clang"}}};
  // The clip is captured by value because the builder is called after this function has returned.
  return {"prbPerisai", [clip](Object& shield) { shield.Add<Animator>(clip); }};
}

// He hurls the balls up out of sight, to come down later.
Clip LontarBola() {
  Stance heave = EmptyHanded(kRoar);
  heave.head = -28;
  Clip clip{.length = 1.75f};
  // Crouch and heave change every 0.25, so a full throw takes 0.5, the same spacing as the balls
  // below. Change one and the other must follow, or the balls will leave at the wrong moment.
  Alternate(clip, 0, 1.5f, 0.25f, EmptyHanded(kCrouch), heave);
  clip.poses.push_back({clip.length, kStand});
  // A ball appears 0.22 before its time and is gone 0.5 after it. So the first time cannot be
  // below 0.22, and the last, 1.22, ends at 1.72, just within the clip. These balls are pictures
  // only; those that strike are spawned by the skill.
  for (const float time : {0.22f, 0.72f, 1.22f}) {
    clip.tracks.push_back(Flying(kBall, {{time - 0.22f, {5, -3}, 0, {0.5f, 0.5f}},
                                         {time - 0.1f, {5, -3}},
                                         {time, {5, 5}},
                                         {time + 0.4f, {6, 38}, 180},
                                         {time + 0.5f, {6.5f, 46}, 220, {1, 1}, 0}}));
    clip.cues.push_back({time, "sfx/swing-heavy"});
  }
  return clip;
}

// A mark on the floor shows where it will land.
Template BolaBesi(const Hit& hit) {
  constexpr float kSize = 1.25f;
  // The fallen ball lies still until 2.1, fades out by 2.5 and leaves 0.1 to spare in the clip.
  constexpr float kLies = 2.5f;
  constexpr Vec2 kSunk{0, -0.6f};
  const Template ball =
      Shot{
          .shape = Shape::Circle(2.6f),
          .gravityScale = 4,
          .flying = {.length = 2,
                     .tracks = {Dyed(
                         Flying(kBall, {{0, {}, 0, {1, 1}, 0}, {0.2f, {}, 20}, {2, {}, 200}}),
                         kWhite, kSize)},
                     .cues = {{0, "sfx/missile"}}},
          .struck = {.length = kLies + 0.1f,
                     .tracks = {Flash("effects/shock-wave", 0, 0.45f, {0, -2.2f}),
                                Dyed(Flying(kBall, {{0, kSunk},
                                                    {kLies - 0.4f, kSunk},
                                                    {kLies, kSunk, 0, {1, 1}, 0}}),
                                     kWhite, kSize)},
                     .cues = {{0, "sfx/smash"},
                              {0, {}, [](Object& looks) { looks.FindChild("tanda")->Destroy(); }}}},
          .menembus = true}
          .Landing(hit);
  // The inner builder must run first, since the mark is hung on the \"rupa\" child that it makes.
  // The landing cue then looks for \"tanda\" under the object it is given and destroys it without
  // a check, so neither name can change alone.
  return {ball.name, [ball](Object& object) {
            ball.build(object);
            Object& mark = object.FindChild("rupa")->AddChild("tanda");
            // Subtracting kProjectile treats this as an offset from the ball's own depth, so that
            // the mark ends up at kShadow, under the fighters and not in front of them.
            mark.depth = depth::kShadow - depth::kProjectile;
            mark.Add<GroundShadow>("villain-props/target", kRigUnit * 2.2f);
          }};
}

}  // namespace

VillainDef Borvik4() {
  return {
      .color = kSky.flat,
      .pukul = Telegraphed(PropPunch(85, 0.5f), 3),
      .s1 = {.cd = 5, .dmg = 120, .hit = Shape::Circle(2.5f), .clip = AyunRantai()},
      .s2 = {.cd = 16,
             .clip = Bertahan(),
             .state = GiveWay,
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.root.Add<Borvik4S2>();
                   // The shield's clip is as long as the skill's durasiImun, so the skill has to
                   // be added before the template is made.
                   skill.prbPerisai = PerisaiBesi(skill.durasiImun);
                 }},
      .s3 = {.cd = 20,
             .dmg = 60,
             .clip = LontarBola(),
             .state = [](AnimatorState& state) { state.patience = 1; },
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.root.Add<Borvik4S3>();
                   // The balls start 36 above him, a height that the thrown ones pass on their way
                   // up before they fade at 46.
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", {0, 36});
                   skill.prbBola = BolaBesi(outfit.hit);
                 }},
  };
}

}  // namespace content
