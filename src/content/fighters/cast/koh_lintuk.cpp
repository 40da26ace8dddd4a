#include "content/fighters/cast.h"
#include "game/online_skills/crowd_control.h"
#include "game/online_skills/movement.h"

namespace content {

using namespace stance;

namespace {

constexpr int kVanishSeconds = 3;

// Leaves that fly from `from`, spread evenly between two headings.
void Scatter(Clip& clip, float time, Vec2 from, float firstAngle, float lastAngle, int count) {
  for (int i = 0; i < count; ++i) {
    const float angle =
        Lerp(firstAngle, lastAngle, static_cast<float>(i) / static_cast<float>(count - 1));
    const Vec2 way = Heading(angle) * (i % 2 ? 8 : 11);
    clip.tracks.push_back(
        Flying("props/leaf", {{time, from, angle},
                              {time + 0.22f, from + way, angle + 160, {1, 1}, 1, Ease::Out},
                              {time + 0.34f, from + way * 1.1f, angle + 220, {1, 1}, 0}}));
  }
}

Clip Menghilang() {
  constexpr float kGone = KohLintukS1::kWindUp;
  Stance raised = Holding(kRaiseProp, "props/herb-leaves");
  Stance dashed = kCrouch;
  dashed.face = face::kAttack;
  dashed.lean = 30;
  dashed.farArm = {45, 30, 1.3f};
  dashed.held = BonePose::kHidden;
  Clip clip = Strike(kGone - 0.12f, raised, dashed, "sfx/vanish");
  clip.length = 1;
  clip.tracks = {Blow(kGone - 0.08f, kGone + 0.1f, {})};
  for (const Vec2 at :
       {Vec2{-5, -3}, Vec2{3.5f, -3}, Vec2{-3.5f, 3}, Vec2{2, 3.5f}, Vec2{-1, -1}}) {
    clip.tracks.push_back(
        Flying("props/smoke", {{kGone - 0.12f, {0, -5}, 0, {0.2f, 0.2f}},
                               {kGone + 0.05f, at, at.x * 4, {1, 1}, 1, Ease::Out},
                               {0.7f, at * 1.15f, at.x * 6},
                               {1, at * 1.4f + Vec2{0, 2}, at.x * 9, {0.7f, 0.7f}, 0}}));
  }
  return clip;
}

Clip TapakJamu() {
  constexpr float kHit = 0.42f;
  Stance palm = Holding(kPunch, "props/herb-leaves");
  palm.nearArm = {80, 100, 1.3f};
  palm.prop = 60;
  Clip clip = Strike(kHit, Holding(kGather, "props/herb-leaves"), palm, "sfx/slap");
  clip.length = 0.8f;
  clip.tracks = {Aura(0, kHit, kGreen.flat, 0.9f), Blow(kHit - 0.02f, kHit + 0.14f, {5, 0}),
                 Flash("effects/glow", kHit - 0.04f, 0.75f, {7, 0}, 1.6f, kGreen.flat),
                 Flash("effects/ring", kHit, 0.72f, {7, 0}, 1.2f, kGreen.flat)};
  Scatter(clip, kHit, {4, 0}, -30, 40, 5);
  clip.cues.push_back({0.05f, "sfx/heal"});
  return clip;
}

Clip KipasAngin() {
  constexpr float kHit = RadialKick::kWindUp;
  const Stance fanning{.head = -8,
                       .face = face::kAttack,
                       .nearArm = {-85, -70},
                       .farArm = {90, 95, 1.7f},
                       .nearLeg = {-35, -10},
                       .farLeg = {40, 5},
                       .prop = 85};
  Stance aloft = kRaiseProp;
  aloft.farArm = {115, 140, 1.7f};
  aloft.prop = 25;
  Clip clip{.length = 1.1f,
            .poses = Joined({{{0, kStand}, {0.25f, aloft, Ease::Out}},
                             Spinning(fanning, 0.42f, 0.82f, 4),
                             {{0.92f, fanning}, {1.1f, kStand}}}),
            .tracks = {Blow(kHit - 0.05f, kHit + 0.1f, {}), Whirl(0.4f, 0.9f, kTeal.flat, 1.3f)},
            .cues = {{0.4f, "sfx/sweep"}, {kHit - 0.05f, "sfx/gust"}}};
  for (const float side : {-1.f, 1.f}) {
    clip.tracks.push_back(
        Flying("effects/gust", {{kHit - 0.05f, {side * 4, 0}, 0, {side * 0.7f, 0.9f}},
                                {0.92f, {side * 13, 0}, 0, {side * 1.4f, 1.5f}, 1, Ease::Out},
                                {1.1f, {side * 17, 0}, 0, {side * 1.5f, 1.6f}, 0}}));
  }
  Scatter(clip, kHit, {-1, 0}, -10, 190, 7);
  return clip;
}

}  // namespace

FighterDef KohLintuk() {
  return {
      .color = kTeal.flat,
      .pukul = PropPunch(28),
      .s1 = {.cd = kVanishSeconds,
             .dmg = 20,
             .hit = Shape::Circle(7),
             .clip = Menghilang(),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<KohLintukS1, PhotonKarakterKohLintukS1>();
                   skill.spriteRenderer = outfit.root.Get<Rig>();
                 }},
      .s2 = {.cd = 16,
             .dmg = 110,
             .tambahDarah = 250,
             .hit = Shape::Box({11, 10}),
             .clip = TapakJamu()},
      .s3 = {.cd = 9,
             .dmg = 100,
             .hit = Shape::Circle(8),
             .clip = KipasAngin(),
             .walks = false,
             .script = Scripted<KohLintukS3, PhotonKarakterKohLintukS3>},
  };
}

}  // namespace content
