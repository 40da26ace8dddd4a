/*
 * Builds a fighter who fights with spirits: a thrown flame, a looping meditation that goes with
 * summoned minions, and a whirlpool of several blows. The first and last skills hit through tracks
 * in their own clips. The meditation clip has no blow, so its damage figure reaches the enemy
 * through the minion template, which takes the slot's hit and builds its own attack from it. That
 * template draws a random distance for each minion and derives its placing, leap and timing from
 * it.
 */
#include "content/effects.h"
#include "content/fighters/body.h"
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "content/figure/basic_clips.h"
#include "game/online_skills/spawning.h"

namespace content {

using namespace stance;

namespace {

constexpr Color kSpirit = Rgb(0x5FF0C8);

Clip ApiArwah() {
  constexpr const char* kFlame = "props/spirit-flame";
  constexpr float kCast = 0.36f;
  constexpr Vec2 kLarge{1.5f, 1.5f};
  Stance cast = kSwingProp;
  cast.prop = 62;
  Clip clip = Strike(kCast, kRaiseProp, cast, "sfx/fire");
  // `Strike` would end at 0.36 + 0.14 + 0.16 = 0.66 seconds, but the flame flies until 0.94. The
  // longer clip leaves room for the whole flight.
  clip.length = 0.95f;
  // The flame is two tracks that meet at 0.36, at the same place and size, so they look like one.
  // Only the second carries the hit object, so the flame does no harm while it grows in the hand.
  clip.tracks = {Flying(kFlame, {{0.05f, {3.5f, 5}, 90, {0.2f, 0.2f}},
                                 {kCast - 0.06f, {3.5f, 6.5f}, 40},
                                 {kCast, {4, 2}, 0, kLarge}}),
                 Flying(kFlame,
                        {{kCast, {4, 2}, -10, kLarge},
                         {0.52f, {13, -0.5f}, 0, kLarge},
                         {0.68f, {21, 2}, 10, kLarge},
                         {0.82f, {27, 0}, -10, kLarge},
                         {0.94f, {31, 1}, 0, kLarge, 0}},
                        kHitObject),
                 Flash("effects/glow", kCast - 0.04f, 0.62f, {7, 2}, 1.3f, kSpirit)};
  return clip;
}

// He floats, cross-legged, inside a ward.
Clip Bertapa() {
  const Stance seated{.head = 6,
                      .face = face::kTense,
                      .nearArm = {-70, -130},
                      .farArm = {75, 130},
                      .nearLeg = {70, -60},
                      .farLeg = {95, -50},
                      .prop = 0,
                      .shift = {0, 60}};
  const Vec2 ward{-1, 1.5f};
  // The ward ends the loop at the scale it began with, and the aura is fully faded at both ends,
  // so neither jumps when the clip starts over.
  return {.length = 1,
          .loop = true,
          .poses = {{0, seated}, {0.5f, Shifted(seated, {0, 22})}},
          .tracks = {Aura(0, 1, kSpirit),
                     Dyed(Flying("effects/shield",
                                 {{0, ward}, {0.5f, ward, 0, {1.06f, 1.06f}}, {1, ward}}),
                          kSpirit, 1.3f)},
          .cues = {{0, "sfx/summon"}}};
}

Clip PusaranArwah() {
  constexpr float kFrom = 0.3f;
  constexpr float kTo = 1.6f;
  constexpr Vec2 kCentre{9, 0.5f};
  constexpr Vec2 kLarge{1.4f, 1.4f};
  Stance pull = kAimProp;
  pull.face = face::kAttack;
  pull.lean = -12;
  pull.nearArm = {-120, -160, 1.3f};
  pull.prop = 15;
  Stance reach = pull;
  reach.lean = 6;
  reach.prop = 50;
  Clip clip{.length = kTo + 0.2f,
            .poses = {{0, kStand}, {0.16f, kRaiseProp}},
            .tracks = {Flying("props/spirit-swirl", {{0.12f, kCentre, 0, {0.1f, 0.1f}},
                                                     {kFrom, kCentre, 120, kLarge},
                                                     {kTo - 0.15f, kCentre, 900, kLarge},
                                                     {kTo + 0.1f, {0, 1}, 1100, {0.1f, 0.1f}}})},
            .cues = {{0.15f, "sfx/gust"}, {kTo, "sfx/heal"}}};
  // This only appends, so the two opening keys must already be there and the closing stand must
  // come after it. With a beat of 0.15 it adds nine keys, from 0.3 to 1.5.
  Alternate(clip, kFrom, kTo, 0.15f, reach, pull);
  clip.poses.push_back({clip.length, kStand});
  // Blows start at 0.3, 0.55, 0.8, 1.05 and 1.3, each 0.1 long. The gaps between them make five
  // separate blows out of one hit object, so a change of step or span also changes the damage of
  // the whole skill.
  for (float time = kFrom; time < kTo - 0.2f; time += 0.25f) {
    clip.tracks.push_back(Blow(time, time + 0.1f, kCentre));
    // Each blow sends a flame back to him. Turning it by 180 points it backwards but also upside
    // down, and the negative vertical scale sets it upright again. The last one arrives at 1.55,
    // just before the heal sound.
    clip.tracks.push_back(
        Flying("props/spirit-flame",
               {{time, kCentre, 180, {0.6f, -0.6f}}, {time + 0.25f, {0, 1}, 180, {0.3f, -0.3f}}}));
  }
  return clip;
}

// Its object goes right up to the enemy. Each is drawn its own way back from there, so that ten
// make a crowd, and leaps that gap to attack.
Template Tuyul(const Hit& hit) {
  // The hit is captured by value because this runs for each minion built, long after the function
  // has returned.
  return {"minionPrefab", [hit](Object& tuyul) {
            constexpr float kUnit = kRigUnit / 2;
            const float back = tuyul.game().random().Between(3, 11);
            // Poses shift in the figure's own units, so the world distance is divided by the
            // figure's scale. For a `back` of 8 the leap covers 6 world units, and the kick's own
            // forward shift is added to that.
            const float leap = (back - 2) / kUnit;
            // A longer leap takes more time: 0.43 seconds for a distance of 3, and 0.91 for 11.
            // The crouch comes 0.22 earlier, so even the shortest leap keeps its keys in order.
            const float lands = 0.25f + back * 0.06f;
            tuyul.depth = depth::kFighter + 1;
            AddShadow(tuyul, -back, 0.6f);
            AddFigure(tuyul, "summons/tuyul", kUnit, {-back, kFloor});

            // The blow is placed at the object itself and not at the drawing, which stands `back`
            // units behind. It opens 0.02 before the leap lands, and the unshifted crouch
            // afterwards brings the drawing back to its place.
            const Attack pounce{.clip = {.length = lands + 0.4f,
                                         .poses = {{0, kStand},
                                                   {lands - 0.22f, kCrouch},
                                                   {lands, Shifted(kKick, {leap, 200}), Ease::Out},
                                                   {lands + 0.3f, kCrouch, Ease::In},
                                                   {lands + 0.4f, kStand}},
                                         .tracks = {Blow(lands - 0.02f, lands + 0.1f, {})}},
                                .walks = false};
            AnimatorState attack = AddAttack(tuyul, pounce, Slot::Pukul, hit);
            attack.parameter = VaktaS2Minion::kAttack;
            Clip dying = Fall();
            // The smoke ends at 1 second, so the clip is given that length to show all of it.
            dying.length = 1;
            dying.tracks = {Flash("effects/smoke", 0.6f, 1, {-back, -4}, 1.2f, kSpirit)};
            dying.cues.clear();
            // The step cycle varies with the distance, from 0.23 to 0.31, so a crowd doesn't walk
            // in step. Its cues are dropped, which keeps many minions from sounding at once.
            Clip walk = Walk(0.2f + back * 0.01f);
            walk.cues.clear();
            tuyul.Add<VaktaS2Minion>().anim = tuyul.Add<Animator>(
                Idle(),
                std::vector<AnimatorState>{
                    {walk, parameters::kJalan, AnimatorState::Entry::Flag, priority::kWalk},
                    attack,
                    {dying, VaktaS2Minion::kDead, AnimatorState::Entry::Trigger, priority::kDead}});
            tuyul.Spawn(
                Burst{.sprite = "effects/smoke", .seconds = 0.35f, .color = kSpirit}.Named("asap"),
                {-back, -3.5f});
          }};
}

}  // namespace

FighterDef Vakta() {
  return {
      .color = kSpirit,
      .pukul = PropPunch(32, 0.16f),
      .s1 = {.cd = 6, .dmg = 90, .hit = Shape::Circle(3), .clip = ApiArwah()},
      .s2 = {.cd = 20,
             .dmg = 7,
             .clip = Bertapa(),
             .walks = false,
             .state = Sustained(priority::kSkill),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<VaktaS2, PhotonKarakterVaktaS2>();
                   skill.spawnPoint = outfit.root.AddChild("spawnPoint", {2, 0});
                   skill.minionPrefab = Tuyul(outfit.hit);
                 }},
      .s3 =
          {.cd = 10, .dmg = 26, .tambahDarah = 20, .hit = Shape::Circle(7), .clip = PusaranArwah()},
  };
}

}  // namespace content
