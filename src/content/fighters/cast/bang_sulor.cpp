/*
 * Builds the definition of one fighter: his colour, his punch and three skills, each made of a
 * keyframed clip and a script that fits the skill's components onto the outfit. The first two
 * clips loop for as long as their sustained states last, while the third plays once. The scripts
 * also make what a clip cannot hold: a propeller rig, a bullet template and an explosive template.
 * The throw clip and the explosive share their position constants, so the thrown picture ends
 * where the spawned object takes over.
 */
#include "content/effects.h"
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/online_skills/spawning.h"
#include "game/skills/peluru.h"

namespace content {

using namespace stance;

namespace {

// He hangs from the propeller, boots first, and kicks whoever he flies into.
Clip Melayang() {
  const Stance hang{.lean = 10,
                    .head = -8,
                    .face = face::kTense,
                    .nearArm = {-60, -20},
                    .nearLeg = {-25, -60},
                    .farLeg = {15, -45},
                    .shift = {0, 34}};
  // The kick starts from the hanging pose moved by {14, 14}, so whatever isn't overwritten below
  // still matches the hang. It is reached at 0.38 and held to 0.55, and the blow is open from 0.37
  // to 0.5, while the leg is out. The last key is the hang again, so the loop restarts without a
  // jump.
  Stance boot = Shifted(hang, {14, 14});
  boot.lean = -12;
  boot.face = face::kAttack;
  boot.farLeg = {85, 85, 1.4f};
  return {.length = 1.2f,
          .loop = true,
          .poses = {{0, hang},
                    {0.3f, Shifted(hang, {0, 14})},
                    {0.38f, boot, Ease::In},
                    {0.55f, boot},
                    {0.8f, hang}},
          .tracks = {Blow(0.37f, 0.5f, {3, 0}), Flash("effects/dust", 0, 0.5f, {-5, -5}),
                     Flash("effects/dust", 0.6f, 1.1f, {-3, -5})}};
}

// A mast rises from his backpack.
void AddPropeller(const Outfit& outfit) {
  constexpr Vec2 kHub{0, 13};
  Object& rig = outfit.root.AddChild("objEfek", {-4.2f, 0.5f});
  rig.depth = -1;
  // The rig starts inactive and is handed to the skill as objEfek at the end; nothing in this
  // function switches it on.
  rig.SetActive(false);
  // The rope is drawn turned by 90, so its x scale becomes the mast's height. Taking it from
  // kHub.y (13 / 16 = 0.81) keeps the top of the mast at the hub when the hub is moved.
  const Vec2 mast{kHub.y / 16, 1.2f};
  rig.Add<Animator>(Clip{.length = 1,
                         .loop = true,
                         .tracks = {Flying("props/rope", {{0, {}, 90, mast}, {1, {}, 90, mast}}),
                                    Dyed(Flying("effects/ring", {{0, kHub, 0, {1.5f, 0.35f}},
                                                                 {1, kHub, 0, {1.5f, 0.35f}}}),
                                         kWhite)},
                         .cues = {{0, "sfx/propeller"}}});
  // The blades are a child of their own so that the flattening below squashes them and not the
  // mast or the ring.
  Object& blades = rig.AddChild("baling-baling", kHub);
  blades.scale.y = 0.3f;
  blades.Add<Image>("props/propeller", kRigUnit * 2.2f);
  blades.Add<PutarBalingBaling>();
  outfit.Add<BangSulorS1, PhotonKarakterBangSulorS1>().objEfek = rig;
}

Clip Berondong() {
  Stance aim = kAimProp;
  aim.nearArm = {45, 85};
  aim.farArm = {65, 88};
  aim.prop = 90;
  Stance recoil = Shifted(aim, {-14, 0});
  recoil.face = face::kAttack;
  recoil.lean = -8;
  recoil.prop = 76;
  // One loop lasts exactly kVolleyInterval, so the recoil keeps the volley's beat. The aim returns
  // at 0.28, and an interval shorter than that would cut the recovery off.
  return {.length = kVolleyInterval,
          .loop = true,
          .poses = {{0, aim}, {0.05f, recoil, Ease::Out}, {0.28f, aim}},
          .tracks = {Flash("effects/muzzle-flash", 0, 0.14f, {8.5f, 0.5f}, 1.3f)}};
}

Template PeluruBambu(const Hit& hit) {
  // Both keys are the same, which holds the picture at the bullet's own origin for five seconds;
  // the clip does not move the bullet.
  const Clip looks{.length = 5,
                   .tracks = {Dyed(Flying("props/bullet", {{0, {}}, {5, {}}}), kWhite, 1.6f)},
                   .cues = {{0, "sfx/shoot"}}};
  // Captured by copy, since looks is a local and hit a reference, and the function may be called
  // after both are gone.
  return hit.Projectile(Shape::Box({3, 2}), [=](Object& bullet) {
    bullet.Add<Body>().gravityScale = 0;
    bullet.Add<Animator>(looks);
    auto& peluru = bullet.Add<PeluruBangSulor>();
    peluru.tagMusuh = hit.targetTag;
    peluru.efekKenaEnemy = Burst{.sprite = "effects/spark", .size = 0.5f}.Named("efekKenaEnemy");
    peluru.efekKenaTembok =
        Burst{.sprite = "effects/dust", .sound = "sfx/wall", .chips = 3, .chip = "effects/shard"}
            .Named("efekKenaTembok");
  });
}

constexpr const char* kTnt = "props/tnt";
// Used both by the last key of the throw and by the spawn point of skill 3, so moving it moves the
// two together.
constexpr Vec2 kTntAt{9, 0};
// Of the drawing, when the object stands on the floor.
constexpr Vec2 kTntRests{0, -3.7f};
constexpr Vec2 kTntSize{1.2f, 1.2f};

// He lights it, lets it burn a moment, and lobs it.
Clip LemparTnt(float lands) {
  constexpr float kThrow = 0.5f;
  Stance light = Holding(kAimProp, kTnt);
  light.nearArm = {60, 120};
  light.farArm = {55, 100};
  Clip clip = Strike(kThrow, Holding(kHeft, kTnt), EmptyHanded(kSwingProp), "sfx/throw");
  // The length follows the landing time, leaving 0.05 for the last flight key to be reached before
  // the clip ends.
  clip.length = lands + 0.05f;
  // The two lighting poses go in behind the first pose of Strike, because keys have to stay in
  // time order: 0.1 and 0.28 come before the throw at 0.5.
  clip.poses.insert(clip.poses.begin() + 1, {{0.1f, light}, {0.28f, light}});
  // Replaces the tracks of Strike. The flight ends at {9, 0} + {0, -3.7} = {9, -3.7} after a full
  // turn of -360, which is just how the spawned explosive is first drawn: same place, upright,
  // same size.
  clip.tracks = {Flash("effects/spark", 0.1f, 0.32f, {4.5f, 3.5f}, 0.5f),
                 Flying(kTnt, {{kThrow, {4, 3}},
                               {0.62f, {6.5f, 5.5f}, -140, kTntSize, 1, Ease::Out},
                               {lands, kTntAt + kTntRests, -360, kTntSize, 1, Ease::In}})};
  clip.cues.push_back({0.1f, "sfx/fuse"});
  return clip;
}

Template Tnt(const Hit& hit, float lifetime) {
  constexpr float kFuse = 1;
  constexpr float kTick = 0.125f;
  Track bundle = Flying(kTnt, {});
  Clip clip{.length = lifetime, .cues = {{0, "sfx/fuse"}}};
  // Four beats of 0.25, each a key at rest size and then a swollen one. The swelling grows with
  // time, from 1.1 on the first beat to 1.1 + 0.75 / 3 = 1.35 on the last, before the 1.5 at the
  // end of the fuse.
  for (float time = 0; time < kFuse; time += 2 * kTick) {
    bundle.keys.insert(bundle.keys.end(),
                       {{time, kTntRests, 0, kTntSize},
                        {time + kTick, kTntRests, 6, kTntSize * (1.1f + time / 3)}});
    clip.tracks.push_back(
        Flash("effects/glow", time, time + 2 * kTick, kTntRests, 1.3f, kRed.flat));
  }
  bundle.keys.push_back({kFuse, kTntRests, 0, kTntSize * 1.5f});
  clip.tracks.push_back(std::move(bundle));
  Explode(clip, kFuse, {0, -1});
  return Grounded(Hazard("prbBoom", clip, hit, kBlast));
}

}  // namespace

FighterDef BangSulor() {
  return {
      .color = kOrange.flat,
      .pukul = FistPunch(38, 0.15f),
      .s1 = {.cd = 20,
             .dmg = 20,
             .hit = Shape::Box({8, 10}),
             .clip = Melayang(),
             .walks = false,
             .state = Sustained(priority::kJump),
             .script = AddPropeller},
      .s2 = {.cd = 17,
             .dmg = 20,
             .clip = Berondong(),
             .state = Sustained(priority::kPunch),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<BangSulorS2, PhotonKarakterBangSulorS2>();
                   skill.titikSpawnPeluru = outfit.root.AddChild("titikSpawnPeluru", {3, 0.5f});
                   skill.prbPeluru = PeluruBambu(outfit.hit);
                 }},
      .s3 = {.cd = 10,
             .dmg = 190,
             .clip = LemparTnt(BangSulorS3().windUp),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<BangSulorS3, PhotonKarakterBangSulorS3>();
                   skill.t4Spawn = outfit.root.AddChild("t4Spawn", kTntAt);
                   // The lifetime is read from the component just added, so Add has to come first.
                   skill.prbBoom = Tnt(outfit.hit, skill.lifetime);
                 }},
  };
}

}  // namespace content
