/*
 * Defines a fighter who swings a rolling pin, throws a volley of donuts and makes donuts rain. The
 * swing is all clip, with its hit in a blow track. For the other two, the clip shows the gesture
 * while the script gives the skill a place to spawn from and one donut template per flavour. The
 * flavour count ties together the sprites, the templates and the number of throws.
 */
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/online_skills/spawning.h"

namespace content {

using namespace stance;

namespace {

// Raising this needs a matching sprite for each new flavour; it also lengthens the volley and adds
// two donuts to the toss for each one.
constexpr int kFlavours = 5;

// Flavours count from 0 but sprites from 1, so flavour 0 is props/donut-1 and flavour 4 is
// props/donut-5.
std::string Donut(int flavour) { return fmt::format("props/donut-{}", flavour + 1); }

// With both hands, like a bat.
Clip AyunPenggilas() {
  constexpr float kHit = 0.36f;
  constexpr Vec2 kLarge{1.3f, 1.3f};
  Stance back = EmptyHanded(kRaiseProp);
  back.lean = -22;
  back.nearArm = {70, 125};
  Stance through = EmptyHanded(kSwingProp);
  through.nearArm = {78, 88, 1.2f};
  Clip clip = Strike(kHit, back, through, "sfx/swing-heavy");
  // The pin is drawn by a track of its own, which is why both poses are empty-handed; otherwise
  // she would hold a second one. Most times hang on kHit, so the blow runs from 0.35 to 0.48, and
  // the length is read from what Strike returned.
  clip.tracks = {Blow(kHit - 0.01f, kHit + 0.12f, {6.5f, 0}),
                 Flash("effects/slash", kHit - 0.05f, kHit + 0.18f, {10, 2}, 1.4f, kCream.flat),
                 Flying("props/rolling-pin", {{0, {3.5f, 2}, 80, {0.6f, 0.6f}},
                                              {kHit - 0.05f, {1.8f, 6}, 97, kLarge, 1, Ease::Out},
                                              {kHit - 0.02f, {5, 5}, 55, kLarge},
                                              {kHit, {8.5f, 0}, -4, kLarge},
                                              {kHit + 0.14f, {8.5f, -1}, -12, kLarge},
                                              {clip.length, {5, 0}, 20, {0.5f, 0.5f}, 0}}),
                 Flash("effects/smoke", kHit, clip.length, {12, -1}, 0.9f)};
  return clip;
}

// She takes each from the tray on her head.
Clip LemparDonat() {
  const Stance thrown = EmptyHanded(kSwingProp);
  Clip clip{.length = (kFlavours - 1) * kVolleyInterval + 0.4f};
  for (int i = 0; i < kFlavours; ++i) {
    const float time = static_cast<float>(i) * kVolleyInterval;
    // The reach for the tray comes 0.07 before a throw. The first throw is at 0, so its reach
    // would fall before the clip begins and is left out. With the throw held for 0.16, keys stay
    // in order only while kVolleyInterval is above 0.23.
    if (i > 0) clip.poses.push_back({time - 0.07f, kHeft});
    clip.poses.insert(clip.poses.end(), {{time, thrown, Ease::In}, {time + 0.16f, thrown}});
    clip.cues.push_back({time, "sfx/throw"});
  }
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

// With a hop she sends the whole tray's worth into the sky.
Clip TebarDonat() {
  constexpr float kToss = 0.16f;
  Clip clip = Strike(kToss, kCrouch, EmptyHanded(Shifted(kRoar, {0, 45})), "sfx/boing");
  clip.length = 0.75f;
  clip.poses.back().time = 0.55f;
  // Every flavour goes up twice, 0.02 apart. The tenth starts at 0.16 + 0.18 = 0.34 and has faded
  // out at 0.74, just inside the length of 0.75.
  for (int i = 0; i < 2 * kFlavours; ++i) {
    const float start = kToss + static_cast<float>(i) * 0.02f;
    // As 7 and 10 share no factor, i * 7 % 10 takes each value from 0 to 9 once. The donuts spread
    // evenly from -8 to 11.8 without leaving in order: the first three drift to -8, 7.4 and 0.8.
    const float drift = static_cast<float>(i * 7 % 10) * 2.2f - 8;
    clip.tracks.push_back(
        Flying(Donut(i % kFlavours), {{start, {-1, 8}, 0, {0.6f, 0.6f}},
                                      {start + 0.3f, {drift * 0.8f, 30}, 200},
                                      {start + 0.4f, {drift, 37}, 260, {1, 1}, 0}}));
  }
  return clip;
}

std::vector<Template> Donuts(const Hit& hit, bool rained) {
  std::vector<Template> donuts;
  for (int flavour = 0; flavour < kFlavours; ++flavour) {
    const Shot donut = Snack(Donut(flavour), 1.2f, 1.9f, rained ? "" : "sfx/pop");
    donuts.push_back((rained ? Falling(donut) : donut).Landing(hit));
  }
  return donuts;
}

}  // namespace

FighterDef BukKerinti() {
  return {
      .color = kPink.flat,
      .pukul = FistPunch(34),
      .s1 = {.cd = 6, .dmg = 110, .hit = Shape::Box({13, 12}), .clip = AyunPenggilas()},
      .s2 = {.cd = 9,
             .dmg = 36,
             .clip = LemparDonat(),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<BukKerintiS2, PhotonKarakterBukKerintiS2>();
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", {3, 1});
                   skill.prbDonat = Donuts(outfit.hit, false);
                 }},
      .s3 = {.cd = 13,
             .dmg = 20,
             .clip = TebarDonat(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<BukKerintiS3, PhotonKarakterBukKerintiS3>();
                   skill.t4Spawn = AddRainArea(outfit.root, {40, 8});
                   skill.prbDonat = Donuts(outfit.hit, true);
                 }},
  };
}

}  // namespace content
