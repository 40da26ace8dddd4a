/*
 * Builds Pirsa, who fights with a scarf: she winds a victim in, kicks upwards, and leaps to slam
 * an enemy down. The clips hold only the look, the sounds and the times of the blows, while the
 * skill components added by the scripts do the rest. Clip and component therefore have to agree on
 * time, which the kick does by reading PirsaS2::kWindUp. The scarf is drawn by tracks inside the
 * clips, and for the first skill also by a tether object built in BuildSelendang.
 */
#include "content/fighters/cast.h"
#include "game/online_skills/crowd_control.h"
#include "game/online_skills/movement.h"

namespace content {

using namespace stance;

namespace {

constexpr const char* kScarf = "props/scarf";
// The drawn length of the scarf in world units. BuildSelendang divides by it, so the cloth comes
// out exactly 1 unit long and a tether stretched to 7 along x shows 7 units of scarf.
constexpr float kScarfLength = 405 * kRigUnit;

void BuildSelendang(Object& tether) {
  // The image sits on a child so that its own scale stays apart from the tether's, which can then
  // be changed freely.
  Object& cloth = tether.AddChild("kain");
  cloth.scale = {1 / kScarfLength, 1.2f};
  cloth.Add<Image>(kScarf, kRigUnit);
}

// Her victim may be on either side, so she winds it in by spinning.
Clip TarikSelendang() {
  const Stance fling{.lean = -6,
                     .head = -8,
                     .face = face::kAttack,
                     .nearArm = {-100, -125, 1.2f},
                     .farArm = {95, 120, 1.2f},
                     .nearLeg = {-45, -110},
                     .farLeg = {2, 0},
                     .prop = 60,
                     .shift = {0, 10}};
  const Stance curtsy{.lean = -10,
                      .head = 10,
                      .nearArm = {-120, -190},
                      .farArm = {70, 130},
                      .nearLeg = {-30, -60},
                      .farLeg = {45, -10}};
  // Joined strings the pose lists together as given, so they must follow each other in time: the
  // spin ends at 0.72 and the curtsy comes at 0.88. The blow stays open from 0.08 to 1, nearly the
  // whole clip.
  Clip clip{.length = 1.05f,
            .poses = Joined({Spinning(fling, 0, 0.72f, 6), {{0.88f, curtsy}, {1.05f, kStand}}}),
            .tracks = {Blow(0.08f, 1, {}), Whirl(0.05f, 0.8f, kPink.flat, 1.15f),
                       Flash("effects/sparkle", 0.75f, 1, {3, 5}, 1.6f, kYellow.flat)},
            .cues = {{0, "sfx/rope"}, {0.3f, "sfx/sweep"}}};
  // One scarf for each side, mirrored by the sign of its x scale. The hands come out at x -3 and
  // 1, which is 2 to either side of x -1. Both scarves shrink to a tenth of their length by 0.72,
  // as the spin ends.
  for (const float side : {-1.f, 1.f}) {
    const Vec2 hand{side * 2 - 1, 0};
    clip.tracks.push_back(Flying(kScarf, {{0, hand, side * 30, {side * 0.1f, 1}},
                                          {0.14f, hand, side * 12, {side * 0.6f, 1}, 1, Ease::Out},
                                          {0.4f, hand, side * 25, {side * 0.45f, 1}},
                                          {0.72f, hand, side * 50, {side * 0.1f, 0.6f}}}));
  }
  return clip;
}

Clip TendangNaik() {
  // Taken from the component, so the foot lands when the script's wind-up is over. The blow, slash
  // and speed lines are all set relative to it.
  constexpr float kHit = PirsaS2::kWindUp;
  const Stance high{.roll = -34,
                    .lean = -10,
                    .face = face::kAttack,
                    .nearArm = {-70, -100},
                    .farArm = {-20, -50},
                    .nearLeg = {-38, -34},
                    .farLeg = {108, 112, 1.5f},
                    .prop = -60,
                    .shift = {34, 26}};
  Clip clip = Strike(kHit, kCrouch, high, "sfx/kick");
  // This replaces the whole track list, so it has to come after Strike; the poses and the kick
  // sound from Strike are kept.
  clip.tracks = {Blow(kHit - 0.04f, kHit + 0.08f, {}),
                 Flash("effects/slash", kHit - 0.05f, kHit + 0.22f, {4, 3}, 1.4f, kPink.flat, 25),
                 Flying("effects/speed-lines", {{kHit, {4, 2}, 90, {1.4f, 1}},
                                                {kHit + 0.28f, {4, 16}, 90, {1.4f, 1}, 0}})};
  return clip;
}

// The scarf goes up after the enemy, and comes down with it at 1.2 s.
Clip LompatBanting() {
  const Stance soar{.head = -22,
                    .face = face::kTense,
                    .nearArm = {-25, -15},
                    .farArm = {150, 175, 1.2f},
                    .nearLeg = {-8, -14},
                    .farLeg = {60, -30},
                    .held = BonePose::kHidden,
                    .squash = {0.93f, 1.1f}};
  // Built from soar so that the raised arm and the hidden prop carry over. The prop stays hidden
  // through the leap because a track draws the scarf instead.
  Stance arched = soar;
  arched.lean = -24;
  arched.nearLeg = {-25, -100};
  arched.farLeg = {5, -70};
  arched.squash = {1, 1};
  const Stance yank{.lean = 34,
                    .face = face::kAttack,
                    .nearArm = {-110, -130},
                    .farArm = {55, 25, 1.4f},
                    .nearLeg = {35, -25},
                    .farLeg = {75, 35},
                    .held = BonePose::kHidden};
  // The scarf hangs from this point until 1.1. It then swings from 110 to -75 degrees by 1.26
  // while its anchor drops to y -1, following the arm as yank pulls it down. The blow opens at
  // 1.18, inside that swing.
  constexpr Vec2 kHand{1.5f, 2.5f};
  return {
      .length = 1.6f,
      .poses = Joined({{{0, soar}},
                       Spinning(soar, 0.4f, 0.8f, 4),
                       {{1.1f, arched}, {1.22f, yank, Ease::In}, {1.42f, yank}, {1.6f, kCrouch}}}),
      .tracks = {Blow(1.18f, 1.45f, {0, -2}),
                 Flash("effects/speed-lines", 0, 0.45f, {-1, -10}, 1.6f, kWhite, 90),
                 Whirl(0.4f, 0.95f, kPink.flat, 1.5f, {0, 12}),
                 Flying(kScarf, {{0.25f, kHand, 85, {0.1f, 1}},
                                 {0.5f, kHand, 88, {1.2f, 1.3f}, 1, Ease::Out},
                                 {0.8f, kHand, 95, {1.1f, 1}},
                                 {1.1f, kHand, 110, {1.2f, 1.3f}},
                                 {1.26f, {2.5f, -1}, -75, {1, 1.3f}, 1, Ease::In},
                                 {1.5f, {2.5f, -1}, -85, {0.1f, 1}}}),
                 Flash("effects/slash", 1.16f, 1.45f, {7, 3}, 2.2f, kPink.flat)},
      .cues = {{0, "sfx/jump"}, {0.45f, "sfx/rope"}, {1.15f, "sfx/swing-heavy"}}};
}

}  // namespace

// All three skills set walks to false. The box of the third is far taller than it is wide, unlike
// the circles of the other two.
FighterDef Pirsa() {
  return {
      .color = kPink.flat,
      .pukul = PropPunch(36, 0.12f),
      .s1 = {.cd = 11,
             .dmg = 120,
             .hit = Shape::Circle(5),
             .clip = TarikSelendang(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<PirsaS1, PhotonKarakterPirsaS1>();
                   // These are set on the component that was just added, so they replace its
                   // defaults for this fighter only. The tether is passed as a name and a build
                   // function, and no cloth exists until that function is run.
                   skill.jarakAkhir = 4;
                   skill.selendang = {"selendang", BuildSelendang};
                 }},
      .s2 = {.cd = 7,
             .dmg = 130,
             .hit = Shape::Circle(5),
             .clip = TendangNaik(),
             .walks = false,
             .script = Scripted<PirsaS2, PhotonKarakterPirsaS2>},
      .s3 = {.cd = 12,
             .dmg = 160,
             .tambahDarah = 200,
             .hit = Shape::Box({18, 44}),
             .clip = LompatBanting(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   outfit.Add<PirsaS3, PhotonKarakterPirsaS3>().kecepatanTurun = 4;
                 }},
  };
}

}  // namespace content
