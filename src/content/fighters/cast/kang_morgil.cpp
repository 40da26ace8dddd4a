#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/online_skills/spawning.h"
#include "game/online_skills/ultimate_add_ons.h"

namespace content {

using namespace stance;

namespace {

constexpr Vec2 kBlastAt{9, -1};

Clip DorongGerobak() {
  const Stance shove{.lean = 32,
                     .head = -22,
                     .face = face::kAttack,
                     .nearArm = {85, 92, 1.3f},
                     .farArm = {85, 92, 1.3f},
                     .nearLeg = {-60, -60},
                     .farLeg = {55, -5},
                     .held = BonePose::kHidden,
                     .shift = {20, 0}};
  Stance stumble = Shifted(shove, {18, 8});
  stumble.nearLeg = {-85, -110};
  return {.length = 0.65f,
          .poses = {{0, shove}, {0.3f, stumble, Ease::Out}, {0.65f, kStand}},
          .tracks = {Flash("effects/dust", 0, 0.35f, {-4, -5}, 1.3f),
                     Flash("effects/sweat", 0.2f, 0.6f, {-1, 6}, 1.4f)}};
}

Template Gerobak(const Hit& hit, float lifetime) {
  constexpr float kSpeed = 32;
  constexpr float kRolls = 3.5f;
  constexpr float kBump = 0.1f;
  constexpr Vec2 kWheels{0, kFloor};
  Track cart = Dyed(Flying("props/bakso-cart", {{0, kWheels, 0, {0.6f, 0.6f}}}), kWhite, 1.25f);
  Clip clip{
      .length = lifetime,
      .tracks = {Blow(0, kRolls, {})},
      .cues = {{0, "sfx/cart",
                [](Object& gerobak) { gerobak.Get<Body>().velocity = gerobak.Right() * kSpeed; }},
               {kRolls, {}, [](Object& gerobak) { gerobak.Get<Body>().drag = 4; }}}};
  for (float time = kBump; time < kRolls; time += 2 * kBump) {
    cart.keys.insert(cart.keys.end(),
                     {{time, kWheels + Vec2{0, 0.5f}, 3}, {time + kBump, kWheels, -1}});
    clip.tracks.push_back(Flash("effects/dust", time, time + 2 * kBump, {-7, -5}));
  }
  cart.keys.insert(cart.keys.end(),
                   {{lifetime - 0.6f, kWheels}, {lifetime, kWheels, 0, {1, 1}, 0}});
  clip.tracks.push_back(std::move(cart));
  // Wide enough to stop with its nose at the wall.
  return Grounded(Hazard("objPrbGerobak", clip, hit, Shape::Box({11, 11})), 0, 11);
}

Clip SiramKuah() {
  const Stance scoop{.lean = 16,
                     .face = face::kTense,
                     .nearArm = {-60, -20},
                     .farArm = {15, 60},
                     .nearLeg = {10, -40},
                     .farLeg = {55, -10},
                     .prop = -10,
                     .held = "props/bowl",
                     .shift = {-12, 0}};
  const Stance fling{.lean = -6,
                     .face = face::kAttack,
                     .nearArm = {-80, -50},
                     .farArm = {100, 112, 1.2f},
                     .nearLeg = {-42, -42},
                     .farLeg = {30, 5},
                     .prop = 70,
                     .held = "props/bowl",
                     .shift = {20, 0}};
  Clip clip = Strike(0.3f, scoop, fling, "sfx/splash");
  clip.length = 0.85f;
  clip.poses.back() = {0.65f, fling};
  clip.poses.push_back({clip.length, kStand});
  clip.tracks = {Blow(0.31f, 0.5f, {8.5f, 0}),
                 Flying("props/broth", {{0.29f, {6, 2}, 0, {0.4f, 0.4f}},
                                        {0.42f, {11.5f, 2.5f}, -8, {1.4f, 1.4f}, 1, Ease::Out},
                                        {0.72f, {13, -1}, -28, {1.5f, 1.4f}, 0, Ease::In}}),
                 Flash("effects/smoke", 0.45f, 0.85f, {12, 6}, 0.7f)};
  return clip;
}

// He lobs the canister, and covers his ears.
Clip LemparTabung(float blast) {
  constexpr const char* kCanister = "props/gas-canister";
  constexpr float kThrow = 0.4f;
  constexpr Vec2 kLarge{1.2f, 1.2f};
  const Stance cower{.lean = -8,
                     .head = 18,
                     .face = face::kHurt,
                     .nearArm = {-130, -205},
                     .farArm = {125, 200},
                     .nearLeg = {20, -50},
                     .farLeg = {62, -15},
                     .held = BonePose::kHidden,
                     .shift = {-22, 0}};
  const Stance thrown = EmptyHanded(kSwingProp);
  const Vec2 landed{kBlastAt.x, -3};
  return {.length = blast + 0.45f,
          .poses = {{0, Holding(kCrouch, kCanister)},
                    {kThrow - 0.08f, Holding(kHeft, kCanister), Ease::Out},
                    {kThrow, thrown, Ease::In},
                    {0.55f, thrown},
                    {0.72f, cower},
                    {blast, cower},
                    {blast + 0.12f, Shifted(cower, {-22, 12}), Ease::Out},
                    {blast + 0.45f, kStand}},
          .tracks = {Flying(kCanister, {{kThrow, {4, 3}},
                                        {0.52f, {6.5f, 6}, -140, kLarge, 1, Ease::Out},
                                        {0.72f, landed, -360, kLarge, 1, Ease::In},
                                        {0.82f, landed, -350, {1.4f, 1.1f}},
                                        {0.9f, landed, -370, {1.2f, 1.4f}},
                                        {blast, landed, -360, {1.8f, 1.6f}}}),
                     Flash("effects/flame", 0.72f, blast, landed + Vec2{0, 4.5f}, 0.8f)},
          .cues = {{kThrow - 0.05f, "sfx/throw"}, {0.72f, "sfx/clang"}}};
}

void AddMeatballRain(const Outfit& outfit, std::vector<AnimatorState>&) {
  Hit hit = outfit.hit;
  hit.dmg = 18;
  auto& rain = outfit.Add<KangMorgilUltimate, PhotonKarakterKangMorgilUltimate>();
  rain.areaSpawnBakso = AddRainArea(outfit.root, {46, 4});
  for (const char* sprite : {"props/meatball-1", "props/meatball-2", "props/meatball-3"}) {
    rain.objPrbBaksoRaksasa.push_back(Falling(Snack(sprite, 1.3f, 3.2f, "sfx/thud")).Landing(hit));
  }
}

}  // namespace

FighterDef KangMorgil() {
  return {
      .color = kBlue.flat,
      .dmgUltimate = 50,
      .pukul = PropPunch(35),
      .s1 = {.cd = 8,
             .dmg = 120,
             .clip = DorongGerobak(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<KangMorgilS1, PhotonKarakterKangMorgilS1>();
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", {7, 0});
                   skill.objPrbGerobak = Gerobak(outfit.hit, skill.lifetime);
                 }},
      .s2 = {.cd = 8,
             .dmg = 110,
             .tambahDarah = 100,
             .hit = Shape::Box({16, 12}),
             .clip = SiramKuah()},
      .s3 = {.cd = 9,
             .dmg = 200,
             .clip = LemparTabung(KangMorgilS3().windUp),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<KangMorgilS3, PhotonKarakterKangMorgilS3>();
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", kBlastAt);
                   Clip blast{.length = 2};
                   Explode(blast, 0, {});
                   skill.objPrbBoomEfek = Hazard("objPrbBoomEfek", blast, outfit.hit, kBlast);
                 }},
      .extras = AddMeatballRain,
  };
}

}  // namespace content
