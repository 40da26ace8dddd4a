/*
 * Builds one fighter's definition: the clips for three skills, an extra hanging loop, and the
 * scripts that put the skill objects on the fighter. The clips are plain data, with poses, tracks
 * and cues all timed in seconds from the start of the clip, so a blow lands where the drawing is
 * only because both use the same times and places. The second skill is the odd one, as it needs
 * two animator states: the slash from its own attack entry, and the hanging loop appended through
 * `extras`.
 */
#include "content/effects.h"
#include "content/fighters/cast.h"
#include "game/online_skills/movement.h"
#include "game/online_skills/rope_flight.h"

namespace content {

using namespace stance;

namespace {

constexpr const char* kHook = "props/hook";
// The length of the rope drawing in world units at scale 1. Dividing a distance by it gives the
// horizontal scale that spans that distance.
constexpr float kRopeLength = 400 * kRigUnit;

constexpr Stance kHanging{.roll = 14,
                          .head = -14,
                          .face = face::kTense,
                          .nearArm = {-70, -100},
                          .farArm = {95, 130, 1.2f},
                          .nearLeg = {-20, -75},
                          .farLeg = {45, -35},
                          .held = BonePose::kHidden};

// The hook strikes on its way out, and again on its way back.
Clip CambukKait() {
  constexpr float kOut = 0.28f;
  constexpr float kFar = 0.5f;
  constexpr float kTurn = 0.56f;
  constexpr float kBack = 0.8f;
  constexpr Vec2 kHand{3.5f, -0.5f};
  constexpr Vec2 kEnd{25, -0.5f};
  // The hook goes from x = 3.5 to x = 25, so the rope has to cover 21.5 units. Dividing by its
  // length at scale 1 gives the stretch that keeps its end on the hook.
  constexpr Vec2 kTaut{(kEnd.x - kHand.x) / kRopeLength, 1};
  const Stance cast = EmptyHanded(kSwingProp);
  Stance haul = EmptyHanded(kAimProp);
  haul.lean = -20;
  haul.nearArm = {40, 85};
  // The two blow tracks leave a gap from 0.5 to 0.56, while the hook rests at its far end, which
  // makes the way back a second blow. Rope, hook and blows share the same four times, so move the
  // constants and not single keys, or the hit drifts away from the drawing.
  return {.length = 0.98f,
          .poses = {{0, kStand},
                    {kOut - 0.06f, kRaiseProp, Ease::Out},
                    {kOut, cast, Ease::In},
                    {kTurn, cast},
                    {kBack, haul, Ease::Out},
                    {0.98f, kStand}},
          .tracks = {Flying("props/rope", {{kOut, kHand, 0, {0, 1}},
                                           {kFar, kHand, 0, kTaut},
                                           {kTurn, kHand, 0, kTaut},
                                           {kBack, kHand, 0, {0, 1}}}),
                     Flying(kHook, {{kOut, kHand}, {kFar, kEnd}, {kTurn, kEnd}, {kBack, kHand}}),
                     Blow({{kOut, kHand}, {kFar, kEnd}}), Blow({{kTurn, kEnd}, {kBack, kHand}}),
                     Flash("effects/sparkle", kFar, kTurn + 0.12f, kEnd + Vec2{2, 1}, 1.6f)},
          .cues = {{kOut - 0.04f, "sfx/rope"}, {kFar, "sfx/clang"}}};
}

Clip Terbang() {
  Stance swung = kHanging;
  swung.roll = 26;
  swung.nearLeg = {-35, -60};
  swung.farLeg = {15, -55};
  return {.name = WordOf(Slot::S2),
          .length = 0.5f,
          .loop = true,
          .poses = {{0, kHanging}, {0.25f, swung}}};
}

// A spinning slash at whoever he flies past.
Clip Gesekan() {
  Stance slash = kKick;
  // The kick carries a forward shift of its own. Without clearing it, he would spin beside his
  // position and not on it.
  slash.shift = {};
  slash.farArm = {100, 100, 1.3f};
  slash.prop = 90;
  // Four half turns in 0.4 seconds take 0.1 each. The number is even, so he ends facing forward;
  // an odd one would leave him mirrored.
  return {.length = 0.45f,
          .poses = Spinning(slash, 0, 0.4f, 4),
          .tracks = {Blow(0, 0.3f, {}), Whirl(0, 0.45f, kOrange.flat, 1.2f),
                     Flash("effects/ring", 0, 0.35f, {-1, 0}, 1.8f, kYellow.flat)},
          .cues = {{0, "sfx/slash"}}};
}

void AddRopes(const Outfit& outfit) {
  auto& skill = outfit.Add<UlpoS2, PhotonKarakterUlpoS2>();
  skill.audioKabeel = outfit.root.AddChild("audioKabeel").Add<SoundSource>("sfx/rope");
  for (Ref<Line>& tali : skill.tali) {
    Object& rope = outfit.root.AddChild("tali");
    // Line and hook sit on this one object, so both start switched off and are switched on
    // together.
    rope.SetActive(false);
    rope.depth = -1;
    tali = rope.Add<Line>();
    tali->width = 0.45f;
    tali->color = kCream.shade;
    tali->outline = 0.15f;
    tali->outlineColor = kInk;
    rope.Add<Image>(kHook, kRigUnit);
  }
}

// He arrives on the enemy's own spot, and is seen sliding down a rope from above it.
Clip Terjun() {
  constexpr float kHit = 0.36f;
  constexpr Vec2 kAnchor{1.5f, 48};
  const Stance abseil{.head = 18,
                      .face = face::kAttack,
                      .nearArm = {-110, -140},
                      .farArm = {140, 178, 1.2f},
                      .nearLeg = {30, -70},
                      .farLeg = {6, 6, 1.6f},
                      .held = BonePose::kHidden};
  // Turned by -90, the rope hangs straight down from its anchor. It stretches from 1.6 to 2.5 as
  // he slides, then shrinks to 0.5 while fading out.
  const Track rope = Flying("props/rope", {{0, kAnchor, -90, {1.6f, 1}},
                                           {0.16f, kAnchor, -90, {1.6f, 1}},
                                           {kHit, kAnchor, -90, {2.5f, 1}, 1, Ease::In},
                                           {0.7f, kAnchor, -90, {0.5f, 1}, 0}});

  // He barely sinks at first, from 480 to 460 in 0.16 seconds, then drops to 110 by 0.36 and is
  // down in the crouch at 0.42. The blow is on from 0.33 to 0.48, around the landing, and the
  // quake follows at 0.41.
  return {
      .length = 0.8f,
      .poses = {{0, Shifted(abseil, {0, 480})},
                {0.16f, Shifted(abseil, {0, 460})},
                {kHit, Shifted(abseil, {0, 110}), Ease::In},
                {kHit + 0.06f, kCrouch, Ease::Linear},
                {0.62f, kCrouch},
                {0.8f, kStand}},
      .tracks = {AtBack(rope), Blow(kHit - 0.03f, kHit + 0.12f, {})},
      .cues = {
          {0, "sfx/teleport"}, {0.16f, "sfx/rope"}, Leave(kHit + 0.05f, Quake(1), {0, kFloor})}};
}

}  // namespace

FighterDef Ulpo() {
  return {
      .color = kOrange.flat,
      .pukul = PropPunch(40, 0.12f),
      .s1 = {.cd = 5, .dmg = 70, .hit = Shape::Circle(2.5f), .clip = CambukKait()},
      .s2 = {.dmg = 60,
             .tambahDarah = 250,
             .hit = Shape::Circle(6),
             .clip = Gesekan(),
             .walks = false,
             .state =
                 [](AnimatorState& state) {
                   // The hanging loop in `extras` takes the slot's word as its name and parameter,
                   // so the slash needs another word for both. Sharing one would leave the two
                   // states indistinguishable.
                   state.clip.name = state.parameter = UlpoS2::kGesekan;
                   state.restarts = false;
                 },
             .script = AddRopes},
      .s3 = {.cd = 7,
             .dmg = 150,
             .hit = Shape::Box({14, 12}),
             .clip = Terjun(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   outfit.Add<UlpoS3, PhotonKarakterUlpoS3>().efekTeleport =
                       TeleportPuff(kCream.shade);
                 }},
      .extras =
          [](const Outfit&, std::vector<AnimatorState>& states) {
            // The loop is entered by a flag, so it can last as long as the flight does, whatever
            // the length of the clip.
            states.push_back({Terbang(), WordOf(Slot::S2), AnimatorState::Entry::Flag,
                              priority::kFighterKnockBack});
          },
  };
}

}  // namespace content
