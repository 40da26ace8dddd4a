/*
 * Builds a villain who attacks with sound: a shout that sweeps forward, a long song that strikes
 * once a bar, and a radio set down to pull and shock. The first two carry their hits on tracks of
 * his own clip. The third plays a clip of him placing the radio, while its script receives a
 * separate template holding the radio's pictures, blasts and pull. Lengths come from constants of
 * the skill classes, and the radio's position from constants shared by the clip and the spawn
 * point, so that both sides agree.
 */
#include "content/villains/gang.h"
#include "game/villains/radio_magnet.h"
#include "game/villains/spawning_skills.h"
#include "game/villains/standing_skills.h"

// The dangdut king: he fills the floor with sound, and will not let his audience leave.
namespace content {

using namespace stance;
using namespace gang;

namespace {

constexpr const char* kRadio = "villain-props/radio";
// It pulls towards a fighter's own height, and is drawn from there down to the floor.
constexpr Vec2 kRadioSpot{8, 0};
// Added to kRadioSpot for the last key of the carried radio, giving {8, -2.3}, and used alone
// inside the spawned one, whose origin is the spot itself. The two pictures therefore coincide
// when one replaces the other.
constexpr Vec2 kRadioDrop{0, -2.3f};
constexpr float kRadioSize = 2;

constexpr Stance kInhale{.lean = -18,
                         .head = -16,
                         .face = face::kTense,
                         .nearArm = {-70, -40},
                         .farArm = {70, 150},
                         .prop = -30,
                         .squash = {0.97f, 1.06f}};
// Serves both the shout and the song, so a change here shows in two skills.
constexpr Stance kBelt{.lean = 20,
                       .head = -16,
                       .face = face::kAttack,
                       .nearArm = {-120, -140, 1.2f},
                       .farArm = {70, 135},
                       .nearLeg = {-45, -38},
                       .farLeg = {48, 0},
                       .prop = -25};

Clip Lengkingan() {
  Clip clip{.length = 1.4f,
            .poses = {{0, kStand},
                      {0.5f, kInhale, Ease::Out},
                      {0.58f, kBelt, Ease::In},
                      {1.15f, kBelt},
                      {1.4f, kStand}},
            .tracks = {Warning(0, 0.55f),
                       {.object = kHitObject, .keys = {{0.58f, {3, 2}}, {1.1f, {22, 2}}}}},
            .cues = {{0.55f, "sfx/shout"}}};
  // The hit keeps pace with the first wave alone: both run from 0.58 to 1.1 and end at x 22. The
  // second wave starts 0.12 later and is for show.
  for (const auto& [time, color] : {std::pair(0.58f, kPink.flat), std::pair(0.7f, kYellow.flat)}) {
    clip.tracks.push_back(
        Dyed(Flying("effects/sound-wave", {{time, {4, 2}, 0, {0.7f, 0.7f}},
                                           {time + 0.52f, {22, 2}, 0, {1.4f, 1.4f}},
                                           {time + 0.62f, {24, 2}, 0, {1.5f, 1.5f}, 0}}),
             color));
  }
  return clip;
}

// One bar a second, each ending in a flight of notes.
Clip Dangdutan() {
  const Stance sway{.lean = -12,
                    .head = -8,
                    .face = face::kAttack,
                    .nearArm = {-150, -170, 1.2f},
                    .farArm = {60, 150},
                    .nearLeg = {-30, -10},
                    .farLeg = {45, -15},
                    .prop = -30,
                    .shift = {10, 0}};
  const std::array colors{kPink.flat, kYellow.flat, kTeal.flat};
  Clip clip{.length = Borvik2S2::kDurasi, .cues = {{0, "sfx/song"}}};
  Alternate(clip, 0, clip.length, 0.5f, sway, kBelt);
  clip.tracks.push_back(
      AtBack(Standing("villain-props/speaker", 0, clip.length, {-8, kFloor}, 1.3f)));
  // Stops half a second before the end so that each sweep has time to finish. With a length of 4,
  // bars would start at 0.45, 1.45, 2.45 and 3.45, the last sweep ending at 3.95.
  for (float time = 0.45f; time < clip.length - 0.5f; ++time) {
    clip.cues.push_back(Aim(time));
    clip.tracks.push_back({.object = kHitObject, .keys = {{time, {2, 1}}, {time + 0.5f, {16, 1}}}});
    clip.tracks.push_back(
        AtBack(Flash("effects/ring", time, time + 0.4f, {-8, -3}, 1.1f, kPink.flat)));
    float height = -2.5f;
    for (const Color color : colors) {
      // The heights are -2.5, 1 and 4.5, so the middle note gets the other picture. Comparing
      // floats exactly works here because these values and the step of 3.5 have no rounding error;
      // a step such as 0.1 would not be so dependable.
      const char* note = height == 1 ? "effects/note-2" : "effects/note";
      clip.tracks.push_back(Dyed(Flying(note, {{time, {3, 2}, 0, {0.5f, 0.5f}},
                                               {time + 0.25f, {10, height + 1}, 15},
                                               {time + 0.48f, {16, height}, -15},
                                               {time + 0.54f, {17, height}, 0, {1, 1}, 0}}),
                                 color, 1.5f));
      height += 3.5f;
    }
  }
  return clip;
}

Clip PasangRadio() {
  // The radio reaches the floor at this moment of the skill, and the clip runs a further 0.25 for
  // him to straighten up. It must stay above 0.75, the time of the key before it.
  constexpr float kSet = Borvik2S3::kJedaRadio;
  const Stance lifted = EmptyHanded(kRaiseProp);
  const Stance offered = EmptyHanded(kSwingProp);
  return {.length = kSet + 0.25f,
          .poses = {{0, EmptyHanded(kCrouch)},
                    {0.3f, lifted, Ease::Overshoot},
                    {0.75f, Shifted(lifted, {-6, 0})},
                    {kSet, offered, Ease::In},
                    {kSet + 0.25f, kStand}},
          .tracks = {Flying(
              kRadio, {{0, {4, -2}, 0, {0.4f, 0.4f}},
                       {0.3f, {4, 5}, 10, {1, 1}, 1, Ease::Overshoot},
                       {0.75f, {3.5f, 5.5f}, 16},
                       {kSet, kRadioSpot + kRadioDrop, 0, {kRadioSize, kRadioSize}, 1, Ease::In}})},
          .cues = {{0.1f, "sfx/pop"}}};
}

// It draws rings in, and every other second blasts whoever it has caught.
Template RadioMagnet(const Hit& hit) {
  constexpr float kEnd = Borvik2S3::kUmurRadio;
  Clip clip{.length = kEnd,
            .tracks = {Standing(kRadio, 0, kEnd, kRadioDrop, kRadioSize)},
            .cues = {{0, "sfx/radio"}}};
  // Each ring shrinks from 3.6 to 0.7 while it fades in, which reads as a pull inwards. A ring
  // lasts 0.6 but a new one starts every 0.4, so they overlap, and the loop ends early enough for
  // the last to close.
  for (float time = 0; time < kEnd - 0.6f; time += 0.4f) {
    clip.tracks.push_back(Dyed(Flying("effects/ring", {{time, {}, 0, {3.6f, 3.6f}, 0},
                                                       {time + 0.6f, {}, 0, {0.7f, 0.7f}, 0.8f}}),
                               kTeal.flat));
  }
  // These times are fixed while kEnd comes from the skill: the last flash runs until 5.9, so a
  // radio with a shorter life would cut it off. Each flash starts 0.1 ahead of its blow as a brief
  // notice.
  for (const float time : {1.5f, 3.5f, 5.5f}) {
    clip.tracks.push_back(Blow(time, time + 0.12f, {}));
    clip.tracks.push_back(Flash("effects/rays", time - 0.1f, time + 0.4f, {}, 1.4f, kPink.flat));
    clip.cues.push_back({time, "sfx/zap"});
  }
  Template radio = Hazard("radioPrb", std::move(clip), hit, Shape::Circle(4.5f));
  // The capture copies Hazard's builder before the assignment replaces it, so the new builder
  // calls the old one and not itself. The old one runs first, and the depth set afterwards is the
  // one that stays.
  radio.build = [build = radio.build](Object& object) {
    build(object);
    object.depth = depth::kPickUp;
    object.Add<Borvik2RadioMagnet>();
  };
  return radio;
}

}  // namespace

VillainDef Borvik2() {
  return {
      .color = kPink.flat,
      .barHeight = 12,
      .pukul = Telegraphed(PropPunch(55, 0.3f), 2),
      .s1 = {.cd = 4, .dmg = 90, .hit = Shape::Box({4, 9}), .clip = Lengkingan()},
      .s2 = {.cd = 12,
             .dmg = 45,
             .hit = Shape::Box({4, 9}),
             .clip = Dangdutan(),
             .state = [](AnimatorState& state) { state.entry = AnimatorState::Entry::Flag; },
             .script = [](const Outfit& outfit) { outfit.root.Add<Borvik2S2>(); }},
      .s3 = {.cd = 13,
             .dmg = 60,
             .clip = PasangRadio(),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.root.Add<Borvik2S3>();
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", kRadioSpot);
                   // The skill has no hit shape of its own, since the clip strikes nobody:
                   // outfit.hit is passed into the radio, which brings its own circle of 4.5.
                   skill.radioPrb = RadioMagnet(outfit.hit);
                 }},
  };
}

}  // namespace content
