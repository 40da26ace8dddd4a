/*
 * Builds a villain who closes the distance: a leap that ends in a diving kick, a burrow that
 * brings him up elsewhere, and a stream of thrown carrots. The leap strikes through a Blow in his
 * own clip, the burrow harms nobody, and each carrot is a projectile that carries the hit.
 * Movement belongs to the skill classes, while the clips only pose him, so the two are kept
 * together by shared times: kAirborne here, and the waits declared by the skills.
 */
#include "content/villains/gang.h"
#include "game/villains/moving_skills.h"
#include "game/villains/spawning_skills.h"

// The rabbit: he comes from above or from below, and there is no keeping him at a distance.
namespace content {

using namespace stance;
using namespace gang;

namespace {

// The moment when rising turns into diving, used by the clip for the stance, the blow and the
// sound, and by the skill as its delay in the air. It has to stay between 0.3, when the warning
// starts, and 1.22, when the dive stance ends.
constexpr float kAirborne = 0.8f;

Clip Terkam() {
  const Stance rising{.lean = -8,
                      .head = -12,
                      .face = face::kTense,
                      .nearArm = {-140, -160},
                      .farArm = {140, 165},
                      .nearLeg = {-14, -24},
                      .farLeg = {4, -10},
                      .squash = {0.92f, 1.1f}};
  Stance tucked = kCrouch;
  tucked.roll = -20;
  Stance dive = kKick;
  dive.roll = 14;
  dive.farLeg = {66, 66, 1.7f};
  dive.nearLeg = {40, -50};
  // Drops the offset that came with kKick, so that he is drawn over his real position during the
  // dive.
  dive.shift = {};
  return {
      .length = 1.6f,
      .poses = {{0, kCrouch},
                {0.1f, rising, Ease::Out},
                {kAirborne - 0.15f, tucked},
                {kAirborne, dive, Ease::In},
                {1.22f, dive},
                {1.34f, kCrouch},
                {1.6f, kStand}},
      .tracks = {Warning(0.3f, kAirborne), Blow(kAirborne, 1.35f, {1.5f, -3}),
                 AtBack(Flash("effects/speed-lines", kAirborne, 1.25f, {-7, 6}, 1.6f, kWhite, -45)),
                 Flash("effects/dust", 1.22f, 1.6f, {-4, -5}, 1.4f),
                 Flash("effects/dust", 1.22f, 1.6f, {4, -5}, 1.4f)},
      .cues = {{0, "sfx/boing"}, {kAirborne, "sfx/dash"}, {1.24f, "sfx/thud"}}};
}

Clip Menggali() {
  constexpr float kUp = Borvik5S2::kJedaTeleport;
  Stance under = kCrouch;
  // Squashed to almost no height, he disappears into the hole. The stance is held from 0.36 until
  // kUp, so the wait taken from the skill must be longer than 0.36 for the keys to stay in order.
  under.squash = {0.3f, 0.02f};
  Stance surprise = Shifted(kRoar, {0, 50});
  surprise.squash = {0.92f, 1.1f};
  // Everything from kUp on is counted from it, so a longer wait below ground moves the surprise,
  // the hole and the sounds along with it.
  return {.length = kUp + 0.45f,
          .poses = {{0, kCrouch},
                    {0.15f, Shifted(kRoar, {0, 45}), Ease::Out},
                    {0.36f, under, Ease::In},
                    {kUp, under},
                    {kUp + 0.16f, surprise, Ease::Out},
                    {kUp + 0.34f, kCrouch, Ease::In},
                    {kUp + 0.45f, kStand}},
          .tracks = {AtBack(Standing("villain-props/burrow", 0.05f, kUp + 0.4f, {-1, kFloor})),
                     Standing("villain-props/dirt-mound", 0.28f, kUp + 0.1f, {-1, kFloor})},
          .cues = {{0.25f, "sfx/rumble"}, {kUp, "sfx/pop"}}};
}

Template Lubang() {
  Clip clip{.length = 0.5f,
            .tracks = {Flash("effects/smoke", 0, 0.5f, {-1, -3}, 1.4f, kCream.shade)}};
  // Shards near the middle fly higher, as the peak is 5 less the distance sideways: 2 gives 3,
  // while -5 gives 0. They then fall outwards to 1.6 times that distance, so 2 lands at 3.2,
  // fading as they go.
  for (const float side : {-5.f, -2.5f, 2.f, 4.5f}) {
    clip.tracks.push_back(Dyed(
        Flying("effects/shard", {{0, {0, kFloor}},
                                 {0.25f, {side, 5 - std::abs(side)}, 180, {1, 1}, 1, Ease::Out},
                                 {0.5f, {side * 1.6f, -4}, 360, {1, 1}, 0, Ease::In}}),
        kOrange.flat));
  }
  // The hole removes itself after 0.5 seconds, when the last shard has faded. The clip is copied
  // into the builder, which outlives this function.
  return {"prbLubang", [clip](Object& hole) {
            hole.depth = depth::kEffect;
            hole.Add<Animator>(clip);
            hole.DestroyAfter(clip.length);
          }};
}

// One turn of the arms, played over and over while the carrots fly.
Clip HujanWortel() {
  Stance near = Holding(kPunch, "villain-props/carrot");
  near.farArm = {120, 170};
  near.nearArm = {85, 95, 1.2f};
  // Both stances have their offset cleared, or his body would slide to and fro as the arms change
  // over.
  near.shift = {};
  Stance far = EmptyHanded(kSwingProp);
  far.shift = {};
  // Each arm gets one wait of the skill, so the turn keeps time with it. The last key repeats the
  // first, which lets the clip start again without a jump.
  return {.length = 2 * Borvik5S3::kJedaWortel,
          .poses = {{0, near}, {Borvik5S3::kJedaWortel, far}, {2 * Borvik5S3::kJedaWortel, near}},
          .cues = {{0, "sfx/throw"}}};
}

Template Wortel(const Hit& hit) {
  // Rocks from -14 to 14 and back in 0.28, ending as it began so that the loop has no seam. When
  // the carrot strikes, the same sprite tumbles up by 6 and fades.
  const Track carrot =
      Flying("villain-props/carrot", {{0, {}, -14}, {0.14f, {}, 14}, {0.28f, {}, -14}});
  return Shot{
      .shape = Shape::Circle(1),
      .flying = {.length = 0.28f, .loop = true, .tracks = {Dyed(carrot, kWhite, 0.65f)}},
      .struck = {.length = 0.4f,
                 .tracks = {Dyed(Flying(carrot.sprite, {{0, {}}, {0.35f, {0, 6}, 300, {1, 1}, 0}}),
                                 kWhite, 0.65f)}},
      .menghadapArah = true}
      .Landing(hit);
}

}  // namespace

VillainDef Borvik5() {
  return {
      .color = kOrange.flat,
      .barHeight = 12.2f,
      .pukul = Telegraphed(PropPunch(70, 0.4f), 2),
      .s1 = {.cd = 5,
             .dmg = 110,
             .hit = Shape::Circle(3.5f),
             .clip = Terkam(),
             .walks = false,
             .state = PlayThrough,
             .script =
                 [](const Outfit& outfit) {
                   // The skill does the leaping and falling at these speeds; the clip above moves
                   // nothing but his stance.
                   auto& skill = outfit.root.Add<Borvik5S1>();
                   skill.lompatKuat = 40;
                   skill.delayDiUdara = kAirborne;
                   skill.kecepatanTurun = 52;
                 }},
      .s2 = {.cd = 8,
             .clip = Menggali(),
             .walks = false,
             .state = GiveWay,
             .script =
                 [](const Outfit& outfit) { outfit.root.Add<Borvik5S2>().prbLubang = Lubang(); }},
      .s3 = {.cd = 12,
             .dmg = 6,
             .clip = HujanWortel(),
             .state = GiveWay,
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.root.Add<Borvik5S3>();
                   skill.t4spawn = outfit.root.AddChild("t4spawn", {1.4f, -0.5f});
                   // The carrot is given outfit.hit with a circle of its own, so the skill sets no
                   // shape. Its damage of 6 is for one carrot out of many.
                   skill.prbwortel = Wortel(outfit.hit);
                 }},
  };
}

}  // namespace content
