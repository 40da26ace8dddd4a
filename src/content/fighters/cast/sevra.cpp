/*
 * Builds Sevra, an ice fighter with a freezing breath, a heavy whack and a row of icicles. Every
 * skill strikes through a blow track in its own clip: the breath and the icicles move that blow
 * along the ground, and the whack keeps it in one place. Only the first skill has a script, which
 * hands its component the ice block template. The block's length is taken from that component's
 * freeze time, so the ice lasts as long as the freeze it shows.
 */
#include "content/effects.h"
#include "content/fighters/cast.h"
#include "content/match/scale.h"
#include "game/online_skills/crowd_control.h"

namespace content {

using namespace stance;

namespace {

Template BalokEs(float seconds) {
  // The lambda copies seconds because the block is built later, after this function has returned.
  // The one value sets the last ice key, the clip length and the removal of the object.
  return {"balok es", [seconds](Object& block) {
            constexpr Vec2 kBase{-1, kFloor};
            constexpr Vec2 kFull{1.1f, 1.12f};
            const Track ice =
                Flying("props/ice-block", {{0, kBase, 0, {1.1f, 0.2f}},
                                           {0.15f, kBase, 0, kFull, 1, Ease::Overshoot},
                                           {seconds, kBase, 0, kFull}});
            const Template shards = Burst{.sprite = "effects/frost",
                                          .size = 1.5f,
                                          .seconds = 0.35f,
                                          .sound = "sfx/shatter",
                                          .chips = 8,
                                          .chip = "effects/sparkle"}
                                        .Named("serpihan es");
            block.depth = 1;
            // The shards are cued 0.05 s before the end, while the block and its animator still
            // exist. A cue at the very end would compete with DestroyAfter. So seconds must be
            // well above 0.15, the time the ice takes to grow.
            block.Add<Animator>(Clip{.name = "beku",
                                     .length = seconds,
                                     .tracks = {ice},
                                     .cues = {{0, "sfx/freeze"}, Leave(seconds - 0.05f, shards)}});
            block.DestroyAfter(seconds);
          }};
}

// The breath is at its full length of 40 as the frost takes hold.
Clip NapasBeku() {
  // Read from the component, so the frost takes hold as the script's wind-up ends. It has to lie
  // between 0.32 and 0.68, or the keys of the breath below fall out of order.
  constexpr float kHit = SevraS1::kWindUp;
  constexpr Vec2 kMouth{3, 1};
  const Stance inhale{.lean = -18,
                      .head = -14,
                      .face = face::kTense,
                      .nearArm = {-60, -30},
                      .farArm = {70, 110},
                      .squash = {1.08f, 1.05f}};
  const Stance blow{.lean = 24,
                    .head = -20,
                    .face = face::kAttack,
                    .nearArm = {-75, -85},
                    .farArm = {-35, -55},
                    .nearLeg = {-40, -34},
                    .farLeg = {42, 0},
                    .prop = -60};
  // The blow is a moving one: it leaves the mouth at x 3 at 0.34 and reaches x 37 at kHit + 0.05,
  // so nearer enemies are struck first.
  Clip clip{
      .length = 0.95f,
      .poses = {{0, kStand},
                {0.26f, inhale, Ease::Out},
                {0.34f, blow, Ease::In},
                {0.75f, blow},
                {0.95f, kStand}},
      .tracks = {Blow({{0.34f, {3, 0}}, {kHit + 0.05f, {37, 0}}}),
                 Flying("props/frost-breath", {{0.32f, kMouth, 0, {0.2f, 0.3f}},
                                               {kHit, kMouth, 0, {1.5f, 1.3f}, 0.9f, Ease::Out},
                                               {0.68f, kMouth, 0, {1.6f, 1.4f}, 0.8f},
                                               {0.85f, kMouth, 0, {1.7f, 1.5f}, 0}})},
      .cues = {{0.3f, "sfx/gust"}}};
  // Four flakes leave the mouth together and arrive at different points between x 23 and 38. The
  // drift of {2, 1} keeps them moving while they fade.
  for (const Vec2 to : {Vec2{23, -1.5f}, Vec2{28, 3}, Vec2{33, -2}, Vec2{38, 2}}) {
    clip.tracks.push_back(
        Flying("effects/frost", {{0.36f, kMouth, 0, {0.3f, 0.3f}},
                                 {kHit + 0.08f, to, 0, {1.2f, 1.2f}, 1, Ease::Out},
                                 {0.9f, to + Vec2{2, 1}, 0, {1.4f, 1.4f}, 0}}));
  }
  return clip;
}

Clip GetokEsLilin() {
  constexpr float kHit = 0.4f;
  // The striking arm is enlarged in both poses, to 2 here and 2.1 in whack, so it does not shrink
  // halfway through the swing.
  Stance raised = Shifted(kRaiseProp, {0, 30});
  raised.farArm.swell = 2;
  Stance whack = kSwingProp;
  whack.lean = 30;
  whack.farArm = {75, 80, 2.1f};
  whack.prop = 92;
  Clip clip = Strike(kHit, raised, whack, "sfx/swing-heavy");
  clip.tracks = {Blow(kHit - 0.02f, kHit + 0.12f, {6, 0}),
                 Flash("effects/slash", kHit - 0.05f, kHit + 0.18f, {8, 4}, 1.6f, kPink.flat, 25),
                 Flash("props/snowflake", kHit, kHit + 0.3f, {14, 3})};
  // Added to the cues instead of replacing them, because Strike has already put the swing sound
  // there. The tracks above are assigned outright.
  clip.cues.push_back({kHit, "sfx/heal"});
  return clip;
}

Clip BarisanEs() {
  constexpr float kHit = 0.35f;
  // Icicle 0 rises at 0.35, at x 4.5 and size 0.85; icicle 5 rises at 0.70, at x 26.5 and size
  // 1.5. The last one is gone at 1.14, just inside the clip's length of 1.15, so more icicles or a
  // longer stagger need a longer clip.
  constexpr float kStagger = 0.07f;
  constexpr int kIcicles = 6;
  Stance plant = kCrouch;
  plant.lean = 28;
  plant.face = face::kAttack;
  plant.farArm = {75, 70, 1.2f};
  plant.prop = 112;
  Clip clip{.length = 1.15f,
            .poses = {{0, kStand},
                      {kHit - 0.07f, Shifted(kRaiseProp, {0, 50}), Ease::Out},
                      {kHit, plant, Ease::In},
                      {0.9f, plant},
                      {1.15f, kStand}},
            .cues = {{kHit, "sfx/freeze"}, {0.6f, "sfx/shatter"}}};
  // One blow for the whole row: it starts without keys and gets one per icicle, so the same hit
  // shape runs along the ground and reaches each icicle as it rises.
  Track wave = Blow({});
  for (int i = 0; i < kIcicles; ++i) {
    const auto nth = static_cast<float>(i);
    const float time = kHit + nth * kStagger;
    const Vec2 base{4.5f + nth * 4.4f, kFloor};
    const float size = 0.85f + nth * 0.13f;
    wave.keys.push_back({time, {base.x, -1}});
    clip.tracks.push_back(
        Flying("props/icicle", {{time, base, -8, {size, 0.1f}},
                                {time + 0.1f, base, -8, {size, size}, 1, Ease::Overshoot},
                                {time + 0.34f, base, -8, {size, size}},
                                {time + 0.44f, base, -8, {size, 0.1f}, 0}}));
  }
  // Added only after the loop, when it has all its keys; moving it is fine because wave is not
  // used again.
  clip.tracks.push_back(std::move(wave));
  return clip;
}

}  // namespace

FighterDef Sevra() {
  return {
      .color = kSky.flat,
      .pukul = PropPunch(30),
      .s1 = {.cd = 12,
             .dmg = 60,
             .hit = Shape::Box({10, 12}),
             .clip = NapasBeku(),
             .script =
                 [](const Outfit& outfit) {
                   // The component is added first because its durasiBekukan decides how long the
                   // ice block lasts.
                   auto& skill = outfit.Add<SevraS1, PhotonKarakterSevraS1>();
                   skill.balokEs = BalokEs(skill.durasiBekukan);
                 }},
      .s2 = {.cd = 16,
             .dmg = 120,
             .tambahDarah = 250,
             .hit = Shape::Box({14, 12}),
             .clip = GetokEsLilin(),
             .walks = false},
      .s3 = {.cd = 7, .dmg = 120, .hit = Shape::Box({6, 10}), .clip = BarisanEs(), .walks = false},
  };
}

}  // namespace content
