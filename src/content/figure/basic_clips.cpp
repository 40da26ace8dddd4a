/*
 * Writes out the everyday clips of a figure as lists of timed stances, with sounds and circling
 * stars where they belong. Each clip is built afresh from constants; `Walk` alone takes a
 * parameter, the length of its cycle. The looping clips have no pose at their full length and lean
 * on the loop to lead back to the first one, while `Flinch` and `KnockBack` end in the default
 * stance, from which `Idle` starts. `AddShowAnimator` joins `Idle` and `Taunt` on one animator.
 */
#include "content/figure/basic_clips.h"

namespace content {

namespace {

// Shared by the landing in `Jump` and the getting up in `KnockBack`, so a change shows in both.
constexpr Stance kCrouch{.lean = 10,
                         .nearArm = {-35, 10},
                         .farArm = {40, 100},
                         .nearLeg = {20, -35},
                         .farLeg = {50, -10}};

// `Fall` comes to rest in this pose and copies it for the bounce, so whatever is held stays hidden
// through both.
constexpr Stance kLying{.roll = -88,
                        .head = -4,
                        .face = face::kDown,
                        .nearArm = {-22, 4},
                        .farArm = {25, 50},
                        .nearLeg = {2, -4},
                        .farLeg = {32, 5},
                        .held = BonePose::kHidden,
                        .shift = {10, 0}};

// Stars that circle a figure's head.
Track DizzyStar(Vec2 head, float phase, float from, float to) {
  // At 300 degrees a second, a key every 0.1 seconds means steps of 30 degrees, small enough to
  // keep the path close to an ellipse.
  constexpr float kInterval = 0.1f;
  Track star{.sprite = "effects/star", .unit = kRigUnit};
  for (float time = from; time <= to; time += kInterval) {
    // One round takes 360 / 300 = 1.2 seconds, which is the length of `Dizzy`. Another speed must
    // still give whole rounds in that time, or the stars jump when the clip loops.
    const Vec2 around = Heading(phase + time * 300) * Vec2{2.8f, 0.8f};
    star.keys.push_back({time, head + around, time * 200});
  }
  return star;
}

std::vector<Track> DizzyStars(Vec2 head, float from, float to) {
  // All three share one speed, so phases a third of a round apart keep them evenly spaced
  // throughout.
  return {DizzyStar(head, 0, from, to), DizzyStar(head, 120, from, to),
          DizzyStar(head, 240, from, to)};
}

}  // namespace

Clip Idle() {
  const Stance breath{.lean = 3,
                      .head = -2,
                      .nearArm = {-24, 28},
                      .farArm = {52, 116},
                      .nearLeg = {-10, -12},
                      .farLeg = {26, -8},
                      .prop = 14};
  // The breath peaks at 0.6, halfway, which leaves as long for the way back as for the way there.
  return {.name = "diam", .length = 1.2f, .loop = true, .poses = {{0, Stance{}}, {0.6f, breath}}};
}

Clip Walk(float cycle) {
  // These four leg positions serve both strides, swapped between the near and the far leg, so that
  // the strides match.
  const Limb ahead{42, 22};
  const Limb behind{-32, -62};
  const Limb planted{2, -8};
  const Limb lifted{34, -58};
  // The near arm swings against the near leg: -50 here while the leg is at 42, and 30 in
  // `farAhead` while the leg is at -32.
  const Stance nearAhead{.lean = 8,
                         .head = -4,
                         .nearArm = {-50, 0},
                         .farArm = {62, 120},
                         .nearLeg = ahead,
                         .farLeg = behind,
                         .shift = {0, 9}};
  // This and `farDown` differ only in which leg is planted. The two poses that come between them
  // are shifted up by 9, which gives the walk its bob.
  const Stance nearDown{.lean = 10,
                        .head = -2,
                        .nearArm = {-10, 50},
                        .farArm = {45, 105},
                        .nearLeg = planted,
                        .farLeg = lifted,
                        .prop = 16};
  const Stance farAhead{.lean = 8,
                        .head = -4,
                        .nearArm = {30, 100},
                        .farArm = {25, 90},
                        .nearLeg = behind,
                        .farLeg = ahead,
                        .prop = 24,
                        .shift = {0, 9}};
  const Stance farDown{.lean = 10,
                       .head = -2,
                       .nearArm = {-10, 50},
                       .farArm = {45, 105},
                       .nearLeg = lifted,
                       .farLeg = planted,
                       .prop = 16};
  // The keys are fractions of `cycle`: with 0.8 they fall at 0, 0.2, 0.4 and 0.6. It must be above
  // zero, or they all fall together.
  return {.name = "jalan",
          .length = cycle,
          .loop = true,
          .poses = {{0, nearDown, Ease::In},
                    {cycle * 0.25f, farAhead, Ease::Linear},
                    {cycle * 0.5f, farDown, Ease::In},
                    {cycle * 0.75f, nearAhead, Ease::Linear}}};
}

Clip Jump() {
  const Stance rising{.lean = -4,
                      .head = -10,
                      .nearArm = {-50, -35},
                      .farArm = {120, 150},
                      .nearLeg = {-12, -30},
                      .farLeg = {55, -10},
                      .squash = {0.94f, 1.08f}};
  const Stance tucked{.lean = 10,
                      .nearArm = {-70, -20},
                      .farArm = {80, 120},
                      .nearLeg = {40, -50},
                      .farLeg = {75, -20},
                      .shift = {0, 30}};
  const Stance falling{.lean = 4,
                       .head = 8,
                       .nearArm = {-110, -140},
                       .farArm = {105, 135},
                       .nearLeg = {-18, -25},
                       .farLeg = {30, 0}};
  // The times are fixed and do not adapt to how long a jump really lasts. The rise is held until
  // 0.3 and the fall from 1.4 to 1.6; the crouch follows at 1.68, just before the end.
  return {.name = "lompat",
          .length = 1.75f,
          .poses = {{0, rising},
                    {0.3f, rising},
                    {0.8f, tucked},
                    {1.4f, falling},
                    {1.6f, falling},
                    {1.68f, kCrouch, Ease::Out}},
          .cues = {{0, "sfx/jump"}}};
}

Clip Flinch() {
  // Thrown well back at once, so that a light blow reads at a glance.
  const Stance struck{.lean = -26,
                      .head = -16,
                      .face = face::kHurt,
                      .nearArm = {-55, -10},
                      .farArm = {95, 140},
                      .nearLeg = {-24, -12},
                      .farLeg = {42, 28},
                      .prop = -25,
                      .shift = {-34, 0},
                      .squash = {1.08f, 0.93f}};
  // Keeps the face and limbs of the blow but takes back about half of the lean and shift, so the
  // figure recovers in two steps.
  Stance reeling = struck;
  reeling.lean = -12;
  reeling.shift = {-16, 0};
  reeling.squash = {1, 1};
  return {.name = "kena pukul",
          .length = 0.36f,
          .poses = {{0, struck}, {0.2f, reeling}, {0.36f, Stance{}}}};
}

Clip KnockBack() {
  const Stance flung{.roll = -28,
                     .lean = -8,
                     .head = -14,
                     .face = face::kHurt,
                     .nearArm = {-30, 10},
                     .farArm = {110, 135},
                     .nearLeg = {30, 20},
                     .farLeg = {65, 50},
                     .shift = {-26, 30}};
  const Stance falling{.roll = -58,
                       .lean = 10,
                       .face = face::kHurt,
                       .nearArm = {70, 110},
                       .farArm = {95, 120},
                       .nearLeg = {25, 5},
                       .farLeg = {55, 35},
                       .shift = {-48, 44}};
  const Stance seated{.roll = -40,
                      .lean = 18,
                      .head = 8,
                      .face = face::kHurt,
                      .nearArm = {-70, -60},
                      .farArm = {40, 70},
                      .nearLeg = {52, 50},
                      .farLeg = {70, 55},
                      .shift = {-52, 0},
                      .squash = {1.06f, 0.93f}};
  // Still shifted by -20, on the way back from -52 where the figure sat, so that it does not slide
  // home all at once in the last key.
  Stance rising = kCrouch;
  rising.face = face::kTense;
  rising.shift = {-20, 0};
  // The landing sound shares its 0.4 with the key that brings `shift.y` from 44 down to 0; move
  // the two together.
  return {.name = "mental",
          .length = 0.8f,
          .poses = {{0, flung},
                    {0.2f, falling, Ease::Out},
                    {0.4f, seated, Ease::In},
                    {0.5f, seated},
                    {0.66f, rising},
                    {0.8f, Stance{}}},
          .cues = {{0.4f, "sfx/land"}}};
}

Clip Dizzy() {
  constexpr float kOneRound = 1.2f;
  const Stance back{.lean = -12,
                    .head = -12,
                    .face = face::kHurt,
                    .nearArm = {-18, -8},
                    .farArm = {10, 25},
                    .nearLeg = {-5, -25},
                    .farLeg = {30, -5},
                    .prop = 100};
  // Only the lean, the head and the near arm change, so the figure sways from the waist over still
  // legs.
  Stance forth = back;
  forth.lean = 14;
  forth.head = 12;
  forth.nearArm = {8, 12};
  // The extra 0.05 makes sure of a star key at 1.2 in spite of rounding in the repeated steps of
  // 0.1, without adding one at 1.3.
  return {.name = "pusing",
          .length = kOneRound,
          .loop = true,
          .poses = {{0, back}, {kOneRound / 2, forth}},
          .tracks = DizzyStars({-1, 6}, 0, kOneRound + 0.05f)};
}

Clip Frozen() {
  const Stance stiff{.lean = -6,
                     .face = face::kTense,
                     .nearArm = {-40, 60},
                     .farArm = {40, 150},
                     .nearLeg = {-8, -4},
                     .farLeg = {20, 6}};
  Stance shiver = stiff;
  shiver.shift = {3, 0};
  // One shiver of 3 to the side and back takes 0.12 seconds, about eight a second, with face and
  // limbs held stiff.
  return {.name = "beku", .length = 0.12f, .loop = true, .poses = {{0, stiff}, {0.06f, shiver}}};
}

Clip Fall() {
  // The body is still from 0.76 on; the rest of the length is for the stars, which get their keys
  // only up to this time.
  constexpr float kLength = 12;
  const Stance toppling{.roll = -40,
                        .head = -15,
                        .face = face::kHurt,
                        .nearArm = {80, 120},
                        .farArm = {120, 150},
                        .nearLeg = {20, 10},
                        .farLeg = {55, 35},
                        .shift = {0, 60}};
  // Roll and sideways shift stay as in `kLying`; only the height and the far leg change, so the
  // body hops on the spot.
  Stance bounce = kLying;
  bounce.shift.y = 18;
  bounce.farLeg = {60, 45};
  // The first key changes nothing but the face, so the topple starts from the default stance. The
  // thud falls at 0.5 with the first `kLying`, and the stars appear 0.1 later, once the head is
  // down.
  return {.name = "mati",
          .length = kLength,
          .poses = {{0, Stance{.face = face::kHurt}},
                    {0.22f, toppling, Ease::Out},
                    {0.5f, kLying, Ease::In},
                    {0.62f, bounce, Ease::Out},
                    {0.76f, kLying, Ease::In}},
          .tracks = DizzyStars({-5, 1}, 0.6f, kLength),
          .cues = {{0, "sfx/knockout"}, {0.5f, "sfx/thud"}}};
}

Clip Taunt() {
  const Stance low{.lean = 6,
                   .head = 4,
                   .nearArm = {-75, -150},
                   .farArm = {80, 150},
                   .nearLeg = {-5, -30},
                   .farLeg = {42, -12},
                   .squash = {1.04f, 0.96f}};
  const Stance left{.lean = -8,
                    .head = -10,
                    .face = face::kAttack,
                    .nearArm = {-125, -150, 1.15f},
                    .farArm = {70, 120},
                    .nearLeg = {-10, 0},
                    .farLeg = {70, 0},
                    .shift = {0, 22}};
  const Stance right{.lean = 2,
                     .head = -12,
                     .face = face::kAttack,
                     .nearArm = {-50, 30},
                     .farArm = {120, 150, 1.15f},
                     .nearLeg = {-35, -85},
                     .farLeg = {12, 0},
                     .prop = 20,
                     .shift = {0, 22}};
  // `low` comes twice, at 0 and 0.45, so both hops push off from the same dip and sink back into
  // it.
  return {.name = "emote 1",
          .length = 0.9f,
          .loop = true,
          .poses = {{0, low, Ease::In},
                    {0.22f, left, Ease::Out},
                    {0.45f, low, Ease::In},
                    {0.67f, right, Ease::Out}}};
}

// The figure starts in `Idle`. The taunt waits for the flag "emote 1", which must be spelt the
// same wherever it is raised; the returned animator gives the caller access for that.
Animator& AddShowAnimator(Object& figure) {
  return figure.Add<Animator>(
      Idle(), std::vector<AnimatorState>{{Taunt(), "emote 1", AnimatorState::Entry::Flag}});
}

}  // namespace content
