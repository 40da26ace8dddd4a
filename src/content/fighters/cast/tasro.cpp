/*
 * Builds Tasro, who kicks in a spin, calls down a rock along with a demon, and summons dancing
 * doubles. His first skill strikes from his own clip, but the rock, the demon and the doubles are
 * templates, each with its own animation and hit. Those templates are built later than the code
 * that describes them, so their lambdas hold copies or a Ref and not the outfit itself. Online and
 * offline play use different components for the demon and the doubles, and the shared setup
 * afterwards reaches either one through a common type.
 */
#include "content/effects.h"
#include "content/fighters/body.h"
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/fighter/hit_table.h"
#include "game/online_skills/crowd_control.h"
#include "game/online_skills/spawning.h"

namespace content {

using namespace stance;

namespace {

// A breakdancer's spin, upside down.
Clip TendangKincir() {
  constexpr float kHit = RadialKick::kWindUp;
  Stance rattle = kRaiseProp;
  rattle.prop = 25;
  const Stance windmill{.roll = 180,
                        .face = face::kAttack,
                        .nearArm = {-140, -170},
                        .farArm = {140, 170},
                        .nearLeg = {-75, -80, 1.7f},
                        .farLeg = {75, 80, 1.7f},
                        .held = BonePose::kHidden,
                        .shift = {0, 24}};
  // The roll carries on from the windmill's 180 to 270 and then 360, so he keeps turning the same
  // way onto his feet. Ending at 0 would make him unwind backwards, although 0 and 360 look the
  // same. Linear easing keeps the turn even.
  Stance tucked = Shifted(kCrouch, {0, 70});
  tucked.roll = 270;
  Stance upright = Shifted(kCrouch, {0, 20});
  upright.roll = 360;
  Clip clip{.length = 1.3f,
            .tracks = {Blow(kHit - 0.05f, kHit + 0.1f, {}), Whirl(0.5f, 1.05f, kRed.flat, 1.2f),
                       Flash("effects/slash", kHit - 0.04f, 1, {6, 2}, 1.2f, kRed.flat),
                       Flash("effects/slash", kHit, 1.04f, {-8, 2}, 1.2f, kRed.flat, 180)},
            .cues = {{0.42f, "sfx/sweep"}, {kHit - 0.05f, "sfx/kick"}}};
  clip.poses = Joined({{{0, kStand}, {0.14f, rattle}, {0.3f, kCrouch}},
                       Spinning(windmill, 0.5f, 1.04f, 6),
                       {{1.17f, tucked, Ease::Linear}, {clip.length, upright, Ease::Linear}}});
  return clip;
}

// Used both for the picture of the gathering rock and for the t4SpawnBatu point, so the real rock
// can take over where the picture ends. The sizes agree too: the picture grows to 1.4, which is
// kLarge in Batu.
constexpr Vec2 kRockAt{9, 19};

// The rock gathers overhead, and he waves it down.
Clip PanggilBatu(float drops) {
  Stance call = kRoar;
  call.head = -26;
  Clip clip{.length = drops + 0.5f,
            .tracks = {Aura(0, drops + 0.2f, kRed.flat),
                       Flash("effects/rays", 0.05f, drops + 0.1f, kRockAt, 1.3f, kRed.flat),
                       Flying("props/rock", {{0.1f, kRockAt, -90, {0.1f, 0.1f}},
                                             {drops, kRockAt, 0, {1.4f, 1.4f}, 1, Ease::Out}})},
            .cues = {{0, "sfx/rumble"}}};
  // He trembles until the rock drops, then swings at drops + 0.08, holds until drops + 0.3 and
  // stands at drops + 0.5. The picture of the rock has its last key at drops, which must be later
  // than its first at 0.1.
  Tremble(clip, 0, drops, call);
  clip.poses.insert(
      clip.poses.end(),
      {{drops + 0.08f, kSwingProp, Ease::In}, {drops + 0.3f, kSwingProp}, {clip.length, kStand}});
  return clip;
}

Template Batu(const Hit& hit) {
  // How long the fallen rock stays in view. It lands squashed, is back in shape at 0.15, fades
  // from 1.8 to 2.2, and the clip runs 0.1 s longer so the fade can finish.
  constexpr float kLies = 2.2f;
  constexpr Vec2 kLarge{1.4f, 1.4f};
  return Shot{.shape = Shape::Circle(6),
              .gravityScale = 20,
              .flying = Tumbling("props/rock", kLarge.x, 6),
              .struck = {.length = kLies + 0.1f,
                         .tracks = {Flying("props/rock", {{0, {}, -25, {1.55f, 1.25f}},
                                                          {0.15f, {}, -25, kLarge},
                                                          {kLies - 0.4f, {}, -25, kLarge},
                                                          {kLies, {}, -25, kLarge, 0}}),
                                    Flash("effects/shock-wave", 0, 0.5f, {0, -5}, 1.7f)},
                         .cues = {{0, "sfx/rock"},
                                  {0,
                                   {},
                                   [](Object& looks) {
                                     // Written as a difference because, added to the projectile's
                                     // depth, it comes to kSummon: once landed, the rock is
                                     // layered like a summon instead of a shot.
                                     looks.depth = depth::kSummon - depth::kProjectile;
                                   }}}},
              .menembus = true}
      .Landing(hit);
}

// Its claws count as Tasro's punch, but spare the towers.
Template Iblis(const Outfit& outfit) {
  // A copy, so the renamed and weakened hit leaves the outfit's own untouched for the rock.
  Hit claws = outfit.hit;
  claws.name = HitName("tasro", Slot::Pukul, outfit.tim);
  claws.dmg = 12;
  claws.meets = layers::kHurt;
  const Stance hover{.lean = 16,
                     .head = -10,
                     .nearArm = {-50, -10},
                     .farArm = {40, 100},
                     .nearLeg = {-25, -70},
                     .farLeg = {25, -50},
                     .shift = {0, 60}};
  Stance rear = Shifted(hover, {0, 30});
  rear.lean = -8;
  rear.face = face::kTense;
  rear.farArm = {140, 175, 1.4f};
  Stance swipe = hover;
  swipe.roll = 22;
  swipe.face = face::kAttack;
  swipe.farArm = {95, 85, 1.6f};
  const Clip floating{.name = "melayang",
                      .length = 0.9f,
                      .loop = true,
                      .poses = {{0, hover}, {0.45f, Shifted(hover, {0, 22})}}};
  // The swoop starts and ends in hover, the pose in which the floating loop also starts, so the
  // demon can pass between the two without a jump. The blow at 0.33 to 0.46 surrounds the moment
  // the swipe lands at 0.34.
  const Attack swoop{
      .hit = Shape::Box({10, 12}),
      .clip = {.length = 0.9f,
               .poses = {{0, hover},
                         {0.26f, rear},
                         {0.34f, swipe, Ease::In},
                         {0.55f, swipe},
                         {0.9f, hover}},
               .tracks = {Blow(0.33f, 0.46f, {4, 0}),
                          Flash("effects/slash", 0.3f, 0.55f, {6, 1}, 1, kRed.flat, -20)}},
      .walks = false};

  // Everything is captured by value, and the online flag is read now, because outfit is only a
  // reference and the demon is built after this function has returned.
  return Grounded({"objIblis",
                   [=, online = outfit.IsOnline()](Object& demon) {
                     AddShadow(demon, 0, 1);
                     AddFigure(demon, "summons/iblis", kRigUnit * 0.85f, {0, kFloor});
                     // AddAttack returns the state for the swoop. It is then tied to the parameter
                     // IblisTasro::kAttack, so the demon's own component can start it, and told
                     // not to restart.
                     AnimatorState attack = AddAttack(demon, swoop, Slot::Pukul, claws);
                     attack.parameter = IblisTasro::kAttack;
                     attack.restarts = false;
                     if (online) {
                       demon.Add<IblisTasroPhoton>().targetTim = claws.targetTag;
                     } else {
                       demon.Add<IblisTasro>();
                     }
                     // This lookup works for both branches, so IblisTasroPhoton has to remain a
                     // kind of IblisTasro. It must come after the branch, since before it there is
                     // no such component to find.
                     demon.Get<IblisTasro>().anim =
                         demon.Add<Animator>(floating, std::vector{attack});
                   }},
                  0);
}

// Adds the one component behind the second skill and fills in all it spawns: the point overhead,
// the rock, the demon, and the puff for the demon.
void AddRockAndDemon(const Outfit& outfit) {
  auto& skill = outfit.Add<TasroS2, PhotonKarakterTasroS2>();
  skill.t4SpawnBatu = outfit.root.AddChild("t4SpawnBatu", kRockAt);
  skill.objBatu = Batu(outfit.hit);
  skill.prbIblis = Iblis(outfit);
  skill.efekIblis = TeleportPuff(kRed.flat);
}

Clip PanggilKembaran() {
  Stance apart = kRoar;
  apart.nearArm = {-92, -92, 1.4f};
  apart.farArm = {92, 92, 1.4f};
  // Strike provides the gathering pose, the flung arms at 0.14 and the sound. The ring is assigned
  // afterwards and starts slightly earlier, at 0.1.
  Clip clip = Strike(0.14f, kGather, apart, "sfx/summon");
  clip.tracks = {Flash("effects/ring", 0.1f, 0.44f, {-1, 0}, 2.4f, kRed.flat)};
  return clip;
}

// It dances where it stands, and kicks all round.
Template Kembaran(const Outfit& outfit, float lifetime) {
  Stance kick = kKick;
  kick.shift = {0, 20};
  Clip clip{.length = lifetime,
            .tracks = {Flash("effects/smoke", 0, 0.4f, {}, 2, kRed.flat),
                       Flash("effects/smoke", lifetime - 0.3f, lifetime, {}, 2.4f, kRed.flat)}};
  // A kick uses the span from time - 0.5 to time + 0.8, and the kicks are 1.6 s apart, so there is
  // no overlap. The first span starts at exactly 0, so no kick can come before 0.5. The last ends
  // at 6.1, so lifetime has to be above that.
  for (const float time : {0.5f, 2.1f, 3.7f, 5.3f}) {
    clip.poses = Joined({clip.poses,
                         {{time - 0.5f, kRoar}, {time - 0.2f, kCrouch}},
                         Spinning(kick, time - 0.05f, time + 0.3f, 4),
                         {{time + 0.5f, kStand}, {time + 0.8f, kGather}}});
    clip.tracks.insert(clip.tracks.end(), {Blow(time, time + 0.12f, {}),
                                           Whirl(time - 0.05f, time + 0.35f, kRed.flat, 1.1f, {})});
    clip.cues.push_back({time - 0.05f, "sfx/swing"});
  }
  const Template dance = Hazard("duplikatPrefab", clip, outfit.hit, Shape::Box({14, 12}));
  // The likeness is taken from Tasro when the double is built, not when the template is made, so
  // his object must still exist then. It is added before dance.build, and its tint and alpha of
  // 0.8 tell the double from the real fighter.
  return Grounded({dance.name, [dance, tasro = Ref(outfit.root)](Object& clone) {
                     AddLikeness(clone, *tasro, Rgb(0xFF9C9C).WithAlpha(0.8f));
                     dance.build(clone);
                   }});
}

// Online there is a single spawn point, 9 units ahead; offline there are two, at x -9 and 9.
void AddDoubles(const Outfit& outfit) {
  constexpr Vec2 kBeside{9, 0};
  Object& root = outfit.root;
  if (outfit.IsOnline()) {
    root.Add<PhotonKarakterTasroS3>().t4Spawn = root.AddChild("t4Spawn", kBeside);
  } else {
    auto& skill = root.Add<TasroS3>();
    skill.posisiSpawnKiri = root.AddChild("posisiSpawnKiri", -kBeside);
    skill.posisiSpawnKanan = root.AddChild("posisiSpawnKanan", kBeside);
  }
  // Finds whichever component was added above, as both count as TasroDoubles. It must follow the
  // branch, and its lifetime sets the length of the doubles' dance.
  auto& doubles = root.Get<TasroDoubles>();
  doubles.duplikatPrefab = Kembaran(outfit, doubles.lifetime);
}

}  // namespace

// The second and third skills name no hit shape here, because the rock, the demon and the doubles
// bring theirs. The temporary TasroS2 serves only to read the default windUp, which becomes the
// drop time in PanggilBatu.
FighterDef Tasro() {
  return {
      .color = kRed.flat,
      .pukul = PropPunch(32),
      .s1 = {.cd = 8,
             .dmg = 130,
             .hit = Shape::Circle(7),
             .clip = TendangKincir(),
             .walks = false,
             .script = Scripted<TasroS1, PhotonKarakterTasroS1>},
      .s2 = {.cd = 10,
             .dmg = 180,
             .clip = PanggilBatu(TasroS2().windUp),
             .script = AddRockAndDemon},
      .s3 = {.cd = 10, .dmg = 45, .clip = PanggilKembaran(), .script = AddDoubles},
  };
}

}  // namespace content
