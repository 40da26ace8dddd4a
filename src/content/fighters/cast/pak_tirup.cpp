/*
 * Builds Pak Tirup, who throws a mango, plants a scarecrow and grows a mango tree, and whose
 * ultimate gets a rain of mangoes. The throw strikes through a track in the fighter's own clip,
 * while the scarecrow and the tree are hazard templates with their own clips, hit shapes and
 * lifetimes. The scripts in the FighterDef add the skill component first, then read its lifetime
 * to build the matching template. The throw and the scarecrow are also linked: the mango's hit
 * object carries PakTirupS1Dmg, and the scarecrow carries a marker child under the name which that
 * class defines.
 */
#include "content/effects.h"
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/online_skills/spawning.h"
#include "game/online_skills/ultimate_add_ons.h"

namespace content {

using namespace stance;

namespace {

constexpr const char* kMango = "props/mango";
constexpr Vec2 kRoots{0, kFloor};

Clip LemparMangga() {
  constexpr float kThrow = 0.22f;

  // Strike supplies the poses and the sound; the length and tracks are then replaced to suit the
  // flight. The length of 0.66 has to stay above the mango's last key at 0.65.
  Clip clip = Strike(kThrow, kHeft, EmptyHanded(kSwingProp), "sfx/throw");
  clip.length = 0.66f;
  // The track is given kHitObject, so the hit shape follows the mango from the hand at x 4.2 to x
  // 30 instead of staying beside the fighter.
  clip.tracks = {FlyingProp(1.5f,
                            {{kThrow, {4.2f, 0}},
                             {0.42f, {17, 2.5f}, -300},
                             {0.58f, {27, 0}, -540},
                             {0.65f, {30, -2}, -640, {1, 1}, 0}},
                            kHitObject)};
  return clip;
}

Clip Tancapkan() {
  const Stance driven{.lean = 30,
                      .head = -12,
                      .face = face::kAttack,
                      .nearArm = {65, 75, 1.2f},
                      .farArm = {65, 75, 1.2f},
                      .nearLeg = {-35, -55},
                      .farLeg = {65, -5},
                      .held = BonePose::kHidden,
                      .shift = {28, 0}};
  const Stance heaved = EmptyHanded(Shifted(kRoar, {10, 30}));
  // The pole is driven home at 0.16, the same time as kPlanted in the scarecrow's clip. The two
  // agree only if both clips start together, so change both values or neither.
  return {.length = 0.55f,
          .poses = {{0, heaved}, {0.16f, driven, Ease::In}, {0.35f, driven}, {0.55f, kStand}}};
}

// Every so often it spins, and its tins strike whoever stands beside it.
Template OrangOranganSawah(const Hit& hit, float lifetime) {
  constexpr float kPlanted = 0.16f;
  // The figure starts 6 above its roots, lands squashed at kPlanted and is back in shape at 0.3.
  // The landing blow covers just that span.
  Track figure = Flying("props/scarecrow", {{0, kRoots + Vec2{0, 6}, 12, {0.7f, 0.7f}},
                                            {kPlanted, kRoots, 0, {1.1f, 0.9f}, 1, Ease::In},
                                            {0.3f, kRoots}});
  Clip clip{.length = lifetime,
            .tracks = {Blow(kPlanted, 0.3f, {}),
                       Flash("effects/shock-wave", kPlanted, 0.5f, kRoots, 0.8f)},
            .cues = {{kPlanted, "sfx/thud"}}};
  // A spin places keys from time - 0.7 to time + 0.26: a sway to each side, a mirrored frame at
  // time + 0.08 that reads as the turn, then upright again. The last spin ends at 5.26 and the
  // fall below starts at lifetime - 0.4, so lifetime must be above 5.66 for the keys to stay in
  // order.
  for (const float time : {1.8f, 3.4f, 5.f}) {
    figure.keys.insert(figure.keys.end(), {{time - 0.7f, kRoots, 4, {1, 1}, 1, Ease::Smooth},
                                           {time - 0.1f, kRoots, -4, {1, 1}, 1, Ease::Smooth},
                                           {time + 0.08f, kRoots, 0, {-1, 1}},
                                           {time + 0.26f, kRoots}});
    clip.tracks.insert(clip.tracks.end(), {Blow(time, time + 0.12f, {}),
                                           Whirl(time - 0.1f, time + 0.3f, kWhite, 1.1f, {})});
    clip.cues.push_back({time - 0.05f, "sfx/clang"});
  }
  figure.keys.insert(figure.keys.end(),
                     {{lifetime - 0.4f, kRoots}, {lifetime, kRoots, -80, {1, 1}, 0, Ease::In}});
  // Dyed is given the track only now, after the spins and the fall have been added; keys put into
  // figure later would not be in the clip.
  clip.tracks.push_back(Dyed(figure, kWhite, 1.15f));

  const Template looks = Hazard("objPrb", clip, hit, Shape::Box({12, 12}));
  // The template is wrapped under the same name to add the marker, which is a trigger on its own
  // layer and separate from the hazard's hit box. The lambda copies looks because it runs after
  // this function has returned.
  return Grounded({looks.name, [looks](Object& scarecrow) {
                     scarecrow.AddChild(PakTirupS1Dmg::kMarkerName)
                         .Add<Collider>(ColliderDef{.shape = Shape::Box({4, 13}),
                                                    .layer = layers::kMarker,
                                                    .trigger = true});
                     looks.build(scarecrow);
                   }});
}

// Both the spot where the seed lands and the t4Spawn point of the third skill come from this
// value, so the tree rises where the seed went in.
constexpr Vec2 kTreeAt{10, 0};

// He tosses a seed, pats the ground, and throws up his arms as it sprouts.
Clip TanamPohon(float sprouts) {
  Stance sow = EmptyHanded(kCrouch);
  sow.lean = 38;
  sow.farArm = {55, 50, 1.2f};
  Stance pat = sow;
  pat.farArm = {75, 110, 1.2f};
  const Stance cheer = EmptyHanded(Shifted(kRoar, {-10, 14}));
  const Vec2 soil = kTreeAt + Vec2{0, -5};
  Clip clip{
      .length = sprouts + 0.45f,
      .poses = {{0, kStand}},
      .tracks = {Flying(kMango, {{0.12f, {4, -1}, 0, {0.7f, 0.7f}},
                                 {0.22f, {7, 0}, -120, {0.7f, 0.7f}, 1, Ease::Out},
                                 {0.36f, soil, -300, {0.5f, 0.5f}, 1, Ease::In}}),
                 Flash("effects/dust", 0.34f, 0.6f, soil),
                 Standing("props/herb-leaves", 0.38f, sprouts + 0.1f, soil + Vec2{0, 0.6f}, 0.8f)},
      .cues = {{0.3f, "sfx/rumble"}}};
  // The patting fills the time until just before the tree sprouts, however long that is. The seed
  // is in the soil at 0.36 and the leaves show from 0.38 to sprouts + 0.1, so sprouts has to be
  // well above 0.28.
  Alternate(clip, 0.14f, sprouts - 0.05f, 0.11f, sow, pat);
  clip.poses.insert(
      clip.poses.end(),
      {{sprouts + 0.06f, cheer, Ease::Out}, {sprouts + 0.25f, cheer}, {clip.length, kStand}});
  return clip;
}

Template PohonMangga(const Hit& hit, float lifetime) {
  constexpr Vec2 kSapling{0.5f, 0.05f};
  // The tree strikes only as it shoots up, from 0.02 to 0.25, and is harmless scenery afterwards.
  // Its sway ends at 1.1 and its shrinking starts at lifetime - 0.35, so lifetime must be above
  // 1.45.
  Clip clip{
      .length = lifetime,
      .tracks = {Blow(0.02f, 0.25f, {0, 4}),
                 Dyed(Flying("props/mango-tree", {{0, kRoots, 0, kSapling},
                                                  {0.22f, kRoots, 0, {1, 1}, 1, Ease::Overshoot},
                                                  {0.5f, kRoots, 3, {1, 1}, 1, Ease::Smooth},
                                                  {1.1f, kRoots, -2, {1, 1}, 1, Ease::Smooth},
                                                  {lifetime - 0.35f, kRoots},
                                                  {lifetime, kRoots, 0, kSapling, 0, Ease::In}}),
                      kWhite, 1.25f),
                 Flash("effects/shock-wave", 0, 0.45f, kRoots, 1.2f)},
      .cues = {{0, "sfx/smash"}}};
  // Leaves further from the trunk let go later: the one at x -4 starts at 0.4 and the one at x 9
  // at 0.65. Each swings out past its x, to 1.3 times as far, and drifts back to land on it.
  for (const float x : {-8.f, -4.f, 5.f, 9.f}) {
    const float start = 0.2f + std::abs(x) * 0.05f;
    clip.tracks.push_back(Flying("props/leaf", {{start, {x * 0.6f, 10}},
                                                {start + 0.7f, {x * 1.3f, 4}, x * 20},
                                                {start + 1.6f, {x, -5}, x * -10, {1, 1}, 0}}));
  }
  return Grounded(Hazard("objPrb", clip, hit, Shape::Box({13, 20})));
}

void AddMangoRain(const Outfit& outfit, std::vector<AnimatorState>&) {
  // A copy, so that the mangoes keep every other setting of the outfit's hit and differ only in
  // damage. The unnamed list of animator states is there because the extras hook passes it.
  Hit hit = outfit.hit;
  hit.dmg = 14;
  auto& rain = outfit.Add<PakTirupUltimatespawnMangga, PhotonKarakterPakTirupUltimatespawnMangga>();
  rain.areaSpawn = AddRainArea(outfit.root, {40, 8});
  rain.prefabMangga = Falling(Snack(kMango, 1.2f, 1.9f, {})).Landing(hit);
}

void AddReset(const Outfit& outfit) {
  outfit.Add<PakTirupS1, PhotonKarakterPakTirupS1>();
  // This half sits on the hit object, not on the fighter, because that is the object which travels
  // with the mango.
  outfit.hitObject.Add<PakTirupS1Dmg>().efekHapusCd = Burst{.sprite = "effects/ring",
                                                            .size = 1.6f,
                                                            .seconds = 0.45f,
                                                            .sound = "sfx/pickup",
                                                            .color = kYellow.flat,
                                                            .chips = 5}
                                                          .Named("efekHapusCd");
}

}  // namespace

// The second and third skills give no hit shape here, since their hazards bring their own boxes. A
// temporary PakTirupS3 is made just to read its default windUp, because the clip is built before
// any fighter has the component.
FighterDef PakTirup() {
  return {
      .color = kGreen.flat,
      .dmgUltimate = 50,
      .pukul = FistPunch(34),
      .s1 =
          {.cd = 4, .dmg = 45, .hit = Shape::Circle(2), .clip = LemparMangga(), .script = AddReset},
      .s2 = {.cd = 14,
             .dmg = 25,
             .clip = Tancapkan(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   // The component has to be added first: its lifetime sets the length of the
                   // scarecrow's clip, so the fall at the end matches the time the skill works
                   // with.
                   auto& skill = outfit.Add<PakTirupS2, PhotonKarakterPakTirupS2>();
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", {8, 0});
                   skill.objPrb = OrangOranganSawah(outfit.hit, skill.lifetime);
                 }},
      .s3 = {.cd = 8,
             .dmg = 85,
             .clip = TanamPohon(PakTirupS3().windUp),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<PakTirupS3, PhotonKarakterPakTirupS3>();
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", kTreeAt);
                   skill.objPrb = PohonMangga(outfit.hit, skill.lifetime);
                 }},
      .extras = AddMangoRain,
  };
}

}  // namespace content
