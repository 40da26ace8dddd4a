/*
 * Builds a villain who fights with fire: a rocket flight through the player, a burning shield, and
 * a volley of bottles that leave flames on the floor. The flight strikes through his own clip,
 * with a Blow open from take-off to landing. For the other two his clip is only the gesture, and
 * the damage is done by templates that the scripts hand to their skills. Those templates are built
 * from outfit.hit when a script runs, and the shield also needs its skill to exist first, as it
 * takes its length from there.
 */
#include "content/villains/gang.h"
#include "game/villains/moving_skills.h"
#include "game/villains/spawning_skills.h"
#include "game/villains/standing_skills.h"

// The pyromaniac: never where he was, and the floor burns behind him.
namespace content {

using namespace stance;
using namespace gang;

namespace {

// Sets both the speed of the skill and the length of the clip, so a faster flight is a shorter one
// over the same distance: 25 / 34 is about 0.74 seconds.
constexpr float kFlightSpeed = 34;
constexpr int kBottles = 4;

Clip Terbang() {
  constexpr float kStart = Borvik3S1::kAncangAncang;
  constexpr float kEnd = kStart + 25 / kFlightSpeed;
  // The body is rolled by 72, nearly flat, and the head is bent back by 50 so that he still looks
  // where he is going.
  const Stance flying{.roll = 72,
                      .head = -50,
                      .face = face::kAttack,
                      .nearArm = {-10, -5},
                      .farArm = {165, 170, 1.4f},
                      .nearLeg = {-12, -30},
                      .farLeg = {6, -4},
                      .held = BonePose::kHidden,
                      .shift = {-20, 70}};
  Clip clip{.length = kEnd + 0.3f,
            .tracks = {Warning(0, kStart), Blow(kStart, kEnd, {1, 0}),
                       Flash("effects/smoke", 0.1f, 0.5f, {-5, -4}, 0.7f),
                       Flash("effects/smoke", 0.35f, 0.75f, {-6.5f, -3.5f}),
                       AtBack(Standing("effects/speed-lines", kStart, kEnd, {-11, 0}, 1.5f))},
            .cues = {{0, "sfx/fuse"}, {kStart - 0.05f, "sfx/rocket"}, {kEnd + 0.1f, "sfx/land"}}};
  // He trembles by 3 to either side every 0.06 while the fuse burns. It stops just short of kStart
  // to leave room for the flight.
  Alternate(clip, 0.05f, kStart - 0.05f, 0.06f, Shifted(kCrouch, {-3, 0}),
            Shifted(kCrouch, {3, 0}));
  // Appended after the trembling because the keys must run in order of time. The two equal flying
  // keys hold the stance until kEnd, and the landing takes the last 0.3.
  clip.poses.insert(
      clip.poses.end(),
      {{kStart + 0.04f, flying}, {kEnd, flying}, {kEnd + 0.14f, kCrouch}, {clip.length, kStand}});
  // A new flame every 0.07, each lasting 0.25, makes an unbroken tail of three or four at a time.
  // The last may burn up to 0.15 beyond kEnd, which the 0.3 of landing covers.
  for (float time = kStart; time < kEnd - 0.1f; time += 0.07f) {
    clip.tracks.push_back(
        AtBack(Flying("effects/flame", {{time, {-5, 1}, 90, {1.3f, 1.6f}},
                                        {time + 0.25f, {-13, 1.5f}, 90, {0.6f, 0.6f}, 0}})));
  }
  return clip;
}

Clip Menyala() {
  Clip clip = Strike(0.55f, kGather, kRoar, {});
  // Replaces whatever tracks Strike made and keeps its poses, so the gesture itself hits nobody;
  // that is left to the shield.
  clip.tracks = {Warning(0, 0.5f)};
  return clip;
}

// It flares out once, and then scorches only those who come close.
Template PerisaiApi(const Hit& hit, float seconds) {
  constexpr const char* kRing = "villain-props/fire-shield";
  constexpr Vec2 kAt{-0.5f, 0.5f};
  constexpr Vec2 kFlare{1.9f, 1.9f};
  // Three tracks show one ring in turn, meeting at 0.5 and 0.8 with matching angles so that the
  // spin does not jump. The middle one alone is on kHitObject. The clip needs more than 2.8
  // seconds, when the glow of the second scorch ends.
  Clip clip{.length = seconds,
            .tracks = {Flying(kRing, {{0, kAt, 0, {0.5f, 0.5f}, 0}, {0.5f, kAt, 60, {0.9f, 0.9f}}}),
                       Flying(kRing, {{0.5f, kAt, 60}, {0.8f, kAt, 110, kFlare, 1, Ease::Out}},
                              kHitObject),
                       Flying(kRing, {{0.8f, kAt, 110, kFlare},
                                      {1.1f, kAt, 150, {1.1f, 1.1f}},
                                      {seconds - 0.15f, kAt, 400, {1.1f, 1.1f}},
                                      {seconds, kAt, 420, {1.3f, 1.3f}, 0}})},
            .cues = {{0, "sfx/shield"}, {0.5f, "sfx/fire"}}};
  for (const float time : {1.6f, 2.5f}) {
    clip.tracks.push_back(Blow(time, time + 0.1f, kAt));
    clip.tracks.push_back(Flash("effects/glow", time - 0.1f, time + 0.3f, kAt, 2.4f, kOrange.flat));
    clip.cues.push_back({time, "sfx/fire"});
  }
  return Hazard("prbPerisai", std::move(clip), hit, Shape::Circle(7.5f));
}

// Played for each bottle, as it leaves his hand.
Clip LemparBotol() {
  // The hand stays empty until the last key, because each bottle is a projectile with a picture of
  // its own.
  const Stance follow = EmptyHanded(kSwingProp);
  return {.length = 0.45f,
          .poses = {{0, EmptyHanded(kRaiseProp)},
                    {0.14f, follow, Ease::In},
                    {0.28f, follow},
                    {0.45f, kStand}}};
}

Template BotolApi(const Hit& hit, const char* sprite) {
  constexpr float kBurns = 7;
  Clip fire{.length = kBurns + 0.5f,
            .tracks = {Flash("effects/explosion", 0, 0.35f, {0, 1}, 0.6f)},
            .cues = {{0, "sfx/shatter"}, {0.05f, "sfx/fire"}}};
  for (const auto& [x, size] : {std::pair(-1.6f, 0.8f), {1.6f, 0.7f}, {0.f, 1.15f}}) {
    // Places the centre 2 * size above -2, so that flames of different sizes stand on one level:
    // 1.15 gives 0.3, 0.8 gives -0.4 and 0.7 gives -0.6.
    const Vec2 at{x, size * 2 - 2};
    Track flame = Dyed(Flying("effects/flame", {}), kWhite, size);
    float sway = 0.1f;
    // Flipping the sign turns a flame from 4 one way, narrow and tall, to 4 the other way, wide
    // and low. The step grows with size, so small flames flicker faster: 0.12 seconds at 0.7
    // against 0.19 at 1.15.
    for (float time = 0; time < kBurns; time += size / 6, sway = -sway) {
      flame.keys.push_back({time, at, sway * 40, {1 - sway, 1 + sway}});
    }
    // Shrinks and fades in the 0.3 after kBurns, inside the clip's spare half second. The danger
    // left behind is set by the same kBurns, so the two change together.
    flame.keys.push_back({kBurns + 0.3f, {x, -1.5f}, 0, {0.3f, 0.3f}, 0});
    fire.tracks.push_back(std::move(flame));
  }
  return Shot{.shape = Shape::Circle(1.8f),
              .gravityScale = 2,
              .flying = {.length = 0.6f,
                         .loop = true,
                         .tracks = {Flying(sprite, {{0, {}}, {0.6f, {}, -360}})},
                         .cues = {{0, "sfx/throw"}}},
              .struck = std::move(fire),
              .menembus = true,
              .sisaBahaya = kBurns}
      .Landing(hit);
}

void AddVolley(const Outfit& outfit) {
  auto& skill = outfit.root.Add<Borvik3S3>();
  for (const char* bottle : {"villain-props/fire-bottle", "villain-props/fire-bottle-2",
                             "villain-props/fire-bottle-3"}) {
    skill.prbBotolApi.push_back(BotolApi(outfit.hit, bottle));
  }
  // All four entries are the same child, so every bottle leaves from one point above his head. The
  // count of entries is separate from the three bottle pictures.
  skill.t4spawn.assign(kBottles, outfit.root.AddChild("t4spawn", {1, 7}));
  skill.kecepatanLempar = 11;
  skill.tinggiLempar = 14;
}

}  // namespace

VillainDef Borvik3() {
  return {
      .color = kOrange.flat,
      .barHeight = 11,
      .pukul = Telegraphed(PropPunch(25, 0.28f), 1),
      .s1 = {.cd = 6,
             .dmg = 110,
             .hit = Shape::Box({8, 5}),
             .clip = Terbang(),
             .walks = false,
             .state = PlayThrough,
             .script =
                 [](const Outfit& outfit) {
                   outfit.root.Add<Borvik3S1>().kecepatanTerbang = kFlightSpeed;
                 }},
      .s2 = {.cd = 18,
             .dmg = 30,
             .clip = Menyala(),
             .state = GiveWay,
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.root.Add<Borvik3S2>();
                   // The skill must be added first: its durasiImun sets how long the shield's clip
                   // runs.
                   skill.prbPerisai = PerisaiApi(outfit.hit, skill.durasiImun);
                 }},
      .s3 = {.cd = 12, .dmg = 30, .clip = LemparBotol(), .state = GiveWay, .script = AddVolley},
  };
}

}  // namespace content
