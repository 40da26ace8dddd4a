/*
 * Defines a footballer whose punch is a kick and whose skills are a hard shot, a sliding tackle
 * and a juggling run. All of it is clip data without scripts. Because the ball is his prop, the
 * skills empty his hands and draw it on separate tracks while it is in play. The shot hits with
 * the ball's own track, whereas the tackle and the juggling lay moving blows along the path of the
 * body or the ball.
 */
#include "content/fighters/cast.h"

namespace content {

using namespace stance;

namespace {

constexpr float kBallSize = 1.25f;

Attack Sepakan() {
  Attack kick = Thrust(35, 0.14f, kDrawLeg, kKick);
  // Thrust gives the whole attack; walking is switched off afterwards so that he stands still for
  // the kick.
  kick.walks = false;
  return kick;
}

Clip TendanganGeledek() {
  const Stance backswing{.lean = 14,
                         .head = 10,
                         .face = face::kTense,
                         .nearArm = {-85, -70},
                         .farArm = {95, 120},
                         .nearLeg = {8, -8},
                         .farLeg = {-55, -115}};
  Clip clip = Strike(0.36f, EmptyHanded(backswing), EmptyHanded(kKick), "sfx/ball");
  clip.length = 0.78f;
  // The ball drops from {3, 1} to his foot at {3.5, -3} by 0.36, and a second track shoots it from
  // there. Only that second one is marked kHitObject, so the ball does no harm while it falls.
  clip.tracks = {
      FlyingProp(kBallSize, {{0, {3, 1}}, {0.36f, {3.5f, -3}, -60, {1, 1}, 1, Ease::In}}),
      Flying("effects/flame",
             {{0.38f, {3, -2.8f}, 96, {0.7f, 1}}, {0.76f, {34, 1.8f}, 96, {0.8f, 1.4f}}}),
      FlyingProp(kBallSize, {{0.36f, {3.5f, -3}}, {0.76f, {36, 2}, -720}}, kHitObject),
      Flash("effects/ring", 0.36f, 0.55f, {4.5f, -3}, 0.7f)};
  return clip;
}

Clip Tekel() {
  const Stance slide = EmptyHanded({.roll = -52,
                                    .lean = 12,
                                    .head = 22,
                                    .face = face::kAttack,
                                    .nearArm = {-75, -60},
                                    .farArm = {60, 110},
                                    .nearLeg = {20, -50},
                                    .farLeg = {42, 42, 1.4f}});
  // The poses carry him out and back: the shift goes from 50 to 250 in the slide, then through 230
  // and a hop at 100 to the stand. The blow moves from x 3 to 13 and ends at 0.5 with the slide,
  // so changing the distance of one without the other would part the hit from his legs. He can't
  // hit on the way back.
  return {.length = 0.95f,
          .poses = {{0, kStand},
                    {0.14f, EmptyHanded(kCrouch)},
                    {0.22f, Shifted(slide, {50, 0})},
                    {0.5f, Shifted(slide, {250, 0}), Ease::Out},
                    {0.62f, Shifted(EmptyHanded(kCrouch), {230, 0})},
                    {0.78f, Shifted(EmptyHanded(kDrawLeg), {100, 60}), Ease::Linear},
                    {0.95f, kStand, Ease::Linear}},
          .tracks = {Blow({{0.2f, {3, -3}}, {0.5f, {13, -3}, 0, {1, 1}, 1, Ease::Out}}),
                     Flash("effects/dust", 0.2f, 0.5f, {0, -5}, 1.1f),
                     Flash("effects/dust", 0.27f, 0.6f, {4, -5}, 1.3f),
                     Flash("effects/dust", 0.34f, 0.7f, {7.5f, -5}, 1.5f),
                     Flash("effects/speed-lines", 0.22f, 0.5f, {1, -2}, 1.5f)},
          .cues = {{0.18f, "sfx/dash"}, {0.64f, "sfx/jump"}}};
}

// Five times the ball goes into the enemy and comes back, off knee, foot and head.
Clip Juggling() {
  constexpr float kBeat = 0.28f;
  const Stance knee{.lean = -6,
                    .face = face::kAttack,
                    .nearArm = {-70, -30},
                    .farArm = {70, 120},
                    .nearLeg = {-6, -4},
                    .farLeg = {100, 10, 1.2f}};
  const Stance header{.lean = 26,
                      .head = 14,
                      .face = face::kAttack,
                      .nearArm = {-80, -50},
                      .farArm = {-30, 10},
                      .nearLeg = {-35, -35},
                      .farLeg = {30, 0},
                      .shift = {12, 0}};
  const std::pair<Stance, Vec2> touches[] = {{knee, {2.5f, -1}},
                                             {kKick, {4, -2}},
                                             {header, {3.5f, 4.5f}},
                                             {knee, {2.5f, -1}},
                                             {kKick, {4, -2}}};
  Clip clip{.length = 1.7f, .poses = {{0, kStand}}};
  Track ball = FlyingProp(kBallSize, {{0, {3, 1}}});
  float time = 0.2f;
  for (const auto& [pose, at] : touches) {
    // Half the height of the touch plus 1 draws the targets towards the middle: a header from 4.5
    // goes to 3.25, a kick from -2 to 0.
    const Vec2 target{10, at.y / 2 + 1};
    clip.poses.insert(clip.poses.end(), {{time - 0.08f, EmptyHanded(kDrawLeg)},
                                         {time, EmptyHanded(pose), Ease::In},
                                         {time + 0.08f, EmptyHanded(pose)}});
    // One track collects the whole run, with a key at the touch and one at the target half a beat
    // later; the way back is the blend to the next touch. The angle comes from the time, so it
    // keeps turning the same way: -180 at 0.2, -340 at 0.34, -432 at 0.48.
    ball.keys.insert(ball.keys.end(),
                     {{time, at, time * -900}, {time + kBeat / 2, target, time * -1000}});
    // Covers just the way out, 0.14 long, with a new blow for every touch.
    clip.tracks.push_back(Blow({{time, at}, {time + kBeat / 2, target}}));
    clip.cues.push_back({time, "sfx/ball"});
    time += kBeat;
  }
  // The last target is reached at 1.46 with the angle at -1460. Ending on -1440, four whole turns,
  // brings the ball back upright to where it started.
  ball.keys.push_back({clip.length, {3, 1}, -1440});
  clip.tracks.push_back(std::move(ball));
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

}  // namespace

FighterDef Gandri() {
  return {
      .color = kGreen.flat,
      .pukul = Sepakan(),
      .s1 = {.cd = 6,
             .dmg = 115,
             .hit = Shape::Circle(2.6f),
             .clip = TendanganGeledek(),
             .walks = false},
      .s2 = {.cd = 7, .dmg = 125, .hit = Shape::Box({7, 6}), .clip = Tekel(), .walks = false},
      .s3 = {.cd = 9,
             .dmg = 32,
             .tambahDarah = 10,
             .hit = Shape::Circle(2.8f),
             .clip = Juggling(),
             .walks = false},
  };
}

}  // namespace content
