/*
 * Assembles villains as objects: full ones for duels, and horde members, of which only the boss
 * gets an ultimate. Both builders follow the same path: BeginVillain adds the body, health and
 * movement and returns the first animator states, further steps append states, and Animate moves
 * the finished list into the Animator. Components that need the animator are connected only after
 * that. Child objects are found by name, so the names used in clips and in FindChild calls must
 * match those given to AddChild.
 */
#include "content/villains/villain_template.h"

#include "content/effects.h"
#include "content/fighters/body.h"
#include "content/fighters/ultimate_clips.h"
#include "content/figure/basic_clips.h"
#include "content/match/scale.h"
#include "content/villains/gang.h"
#include "game/duel/enemy_extras.h"
#include "game/duel/enemy_tingkat_kemampuan.h"
#include "game/fighter/tag_karakter.h"
#include "game/skills/boran.h"

namespace content {

namespace {

// Holds a function instead of a finished VillainDef, which lets the table be constexpr;
// BuildVillain makes the definition anew for each object.
struct Family {
  const char* name;
  // Starts its hit objects' names, and names its drawings and its voice.
  const char* word;
  VillainDef (*define)();
};

// The order matters: BuildVillain casts the index to VillainFamily, so the rows must follow that
// enum. The first row also lends its name and word to the horde's boss.
constexpr std::array<Family, kVillainFamilies> kGang{{
    {"Borvik", "borvik", Borvik},
    {"Borvik2", "borvik2", Borvik2},
    {"Borvik3", "borvik3", Borvik3},
    {"Borvik4", "borvik4", Borvik4},
    {"Borvik5", "borvik5", Borvik5},
    {"Borvik6", "borvik6", Borvik6},
    {"Borvik7", "borvik7", Borvik7},
}};

constexpr float kWalkCycle = 0.62f;
constexpr float kHenchmanHealth = 240;
constexpr float kHordeUltimateCd = 25;
// AddVillainUltimate sets this for duel villains as well, so a change here reaches beyond the
// horde.
constexpr float kHordeUltimateDmg = 250;

// The two child points lie 8 units to the left and right of the villain, and move with him because
// the marker is his child.
void AddBoranMarker(Object& root) {
  constexpr float kSlipDistance = 8;
  Object& marker = root.AddChild(BoranS3PenentuTele::kName);
  marker.Add<Collider>(
      ColliderDef{.shape = Shape::Box({16, 14}), .layer = layers::kMarker, .trigger = true});
  auto& penentu = marker.Add<BoranS3PenentuTele>();
  penentu.objTeleKiri = marker.AddChild("objTeleKiri", {-kSlipDistance, 0});
  penentu.objTeleKanan = marker.AddChild("objTeleKanan", {kSlipDistance, 0});
}

void BuildEmojiBubble(Object& bubble) {
  // Whoever spawns it doubles its size.
  constexpr float kUnit = kRigUnit * 0.36f;
  // The animation sits on a child because a kSelf track overwrites its object's scale on each
  // update. On the bubble itself it would undo the doubling by the spawner.
  Object& popping = bubble.AddChild("gelembung");
  popping.AddChild("emoji", Vec2{0, 92} * kUnit).Add<Image>("", kUnit);
  // Grows from half size to full in 0.2 s, holds until 1.8 s, then fades out by 2 s.
  const Track pop{.object = Track::kSelf,
                  .keys = {{0, {}, 0, {0.5f, 0.5f}},
                           {0.2f, {}, 0, {1, 1}, 1, Ease::Overshoot},
                           {1.8f, {}},
                           {2, {}, 0, {1, 1}, 0}}};
  const Track balloon{.sprite = "effects/bubble", .unit = kUnit, .keys = {{0, {}}, {2, {}}}};
  popping.Add<Animator>(Clip{.name = "emoji", .length = 2, .tracks = {pop, balloon}});
}

void AddTaunts(Object& root, const std::string& word, float barHeight) {
  auto& voice = root.Add<EnemyLoopingAudio>();
  voice.suara01 = root.AddChild("suara01").Add<SoundSource>("voice/taunt/" + word + "-1");
  voice.suara02 = root.AddChild("suara02").Add<SoundSource>("voice/taunt/" + word + "-2");
  voice.jedaAwal = 2.5f;
  voice.jedaBerikutnya = 11;

  auto& emoji = root.Add<EnemySpawnEmoji>();
  emoji.prefabEmoji = {"prefabEmoji", BuildEmojiBubble};
  // ClearOverhead looks this child up by name while the ultimate plays, so a villain with an
  // ultimate needs AddTaunts too. With a barHeight of 12.2 it sits at y = 4.7.
  emoji.parentEmoji = root.AddChild("parentEmoji", {-8.5f, barHeight - 7.5f});
  for (const int rude : {0, 3, 5, 10, 13, 21, 39, 41})
    emoji.sprtImgEmoji.push_back(fmt::format("emoji/{}", rude));
}

// Returns the animator's states so far; `Animate` finishes the villain.
std::vector<AnimatorState> BeginVillain(Object& root, const std::string& word) {
  root.depth = depth::kVillain;
  AddBody(root, "villains/" + word, tags::kEnemy);
  auto& health = root.Add<EnemyHealth>();
  health.suaraDead = root.AddChild("suaraDead").Add<SoundSource>("voice/dead/" + word);
  auto& move = root.Add<EnemyMove>();
  move.EnemyHealth = health;
  move.targetTeleUltimatePlayer = root.AddChild("targetTeleUltimatePlayer", {kUltimateGap, 0});
  root.Add<EnemyKeluarMap>();
  AddBoranMarker(root);
  // A scene without a player is allowed; the villain then keeps his initial facing.
  if (const Object* player = root.game().scene().FindTagged(tags::kPlayer)) Face(root, *player);
  return BasicStates(kWalkCycle, priority::kVillainKnockBack, priority::kVillainTaunt);
}

// The bar rises with the giant, and the emoji keep off his face.
Clip ClearOverhead(Clip ultimate, float barHeight) {
  const Vec2 usual{0, barHeight};
  const Vec2 raised{-3, barHeight + 13};
  // For a barHeight of 12.2 the bar climbs to 25.2 between 0.3 and 2.2 s and is back by 6.7 s. The
  // last key repeats the usual place so that the track stays on until the clip ends.
  ultimate.tracks.push_back({.object = "targetBarDarah",
                             .keys = {{0.3f, usual},
                                      {2.2f, raised},
                                      {6.3f, raised},
                                      {6.7f, usual},
                                      {ultimate.length, usual}}});
  // Hides the emoji at time 0 and shows them again at the clip's end. The animator stops its clock
  // exactly at the length of a clip that does not loop, so the second cue is still reached.
  for (const bool shown : {false, true}) {
    ultimate.cues.push_back({shown ? ultimate.length : 0, {}, [shown](Object& villain) {
                               villain.FindChild("parentEmoji")->SetActive(shown);
                             }});
  }
  return ultimate;
}

EnemyDmgSkillUnlimited& AddVillainUltimate(Object& root, Color color, float barHeight,
                                           std::vector<AnimatorState>& states) {
  root.Add<EnemyUltimate>();
  states.push_back(AddUltimate(root, ClearOverhead(VillainUltimateClip(color), barHeight),
                               {kVillainUltimateHitName}));
  // The hit object is looked up only after AddUltimate has run, because the result is used
  // unchecked.
  auto& holder = root.FindChild(kVillainUltimateHitName)->Add<EnemyDmgSkillUnlimited>();
  holder.dmg = kHordeUltimateDmg;
  holder.health = root.Get<Health>();
  return holder;
}

// Call this last: the states are moved away, and nothing can be appended afterwards. Henchmen have
// no EnemyUltimate, hence the Find with a null check.
Animator& Animate(Object& root, Clip rest, std::vector<AnimatorState> states, float barHeight) {
  auto& anim = root.Add<Animator>(std::move(rest), std::move(states));
  DressHealth(root.Get<Health>(), anim, barHeight);
  root.Get<EnemyMove>().anim = anim;
  if (auto* ultimate = root.Find<EnemyUltimate>()) ultimate->anim = anim;
  return anim;
}

void BuildVillain(Object& root, size_t index) {
  const Family& family = kGang[index];
  const VillainDef def = family.define();
  std::vector<AnimatorState> states = BeginVillain(root, family.word);

  // Must stay in the order of IndexOf(slot), which indexes it both here and when cooldowns are
  // handed out below. The pointers lead into def, which lives until the function returns.
  const std::array attacks{&def.pukul, &def.s1, &def.s2, &def.s3};
  for (const Slot slot : kSlots) {
    const Attack& attack = *attacks[IndexOf(slot)];
    const Hit hit{HitName(family.word, slot), attack.dmg};
    // This reference is good only within one pass, since the next emplace_back may move the
    // states.
    AnimatorState& state = states.emplace_back(AddAttack(root, attack, slot, hit));
    // Time 0 makes the villain turn to the player as the attack's clip starts.
    state.clip.cues.push_back(gang::Aim(0));
    if (slot == Slot::Pukul) state.yields = true;
    // A scripted attack sets up its own behaviour on the hit object; the others share
    // VillainSkill.
    if (attack.script) {
      attack.script({root, slot, kNoTeam, hit, *root.FindChild(hit.name)});
    } else {
      root.Add<VillainSkill>(slot);
    }
  }

  auto& kemampuan = root.Add<EnemyTingkatKemampuan>();
  kemampuan.EnemyDmgSkillUnlimited = AddVillainUltimate(root, def.color, def.barHeight, states);
  kemampuan.EnemyMove = root.Get<EnemyMove>();
  kemampuan.EnemyHealth = root.Get<EnemyHealth>();
  kemampuan.EnemyUltimate = root.Get<EnemyUltimate>();
  AddTaunts(root, family.word, def.barHeight);

  Animator& anim = Animate(root, Idle(), std::move(states), def.barHeight);
  // There may be several VillainSkill components, one for each slot without a script, so all are
  // visited. This has to wait for Animate, which creates the animator they refer to.
  root.ForEachComponent([&](Component& each) {
    if (auto* skill = dynamic_cast<VillainSkill*>(&each)) {
      skill->family = static_cast<VillainFamily>(index);
      skill->anim = anim;
      skill->cd = attacks[IndexOf(skill->slot)]->cd;
    }
  });
}

// Each at its own pace, and some jeering, so that a crowd does not move as one.
Clip Loiter(Random& random) {
  Clip clip = random.Index(4) == 0 ? Taunt() : Idle();
  const float pace = random.Between(0.85f, 1.35f);
  // A jeering clip also takes the idle name, so code that looks the rest clip up by name still
  // finds it.
  clip.name = Idle().name;
  // A pace above 1 slows the clip down: at 1.35 a clip of 1 s takes 1.35 s. Length and pose times
  // must be scaled together.
  clip.length *= pace;
  for (PoseKey& key : clip.poses) key.time *= pace;
  return clip;
}

void BuildHordeMember(Object& root) {
  const VillainDef boss = Borvik();
  const float barHeight = boss.barHeight - 3;
  // Must be asked before BeginVillain, which gives this object an EnemyMove of its own; asked
  // later, the first member would take itself for an earlier one.
  const bool isBoss = !root.game().scene().Instance<EnemyMove>();
  std::vector<AnimatorState> states = BeginVillain(root, isBoss ? kGang[0].word : "anak-buah");
  auto& health = root.Get<EnemyHealth>();
  health.efekLenyap =
      Burst{.sprite = "effects/smoke", .size = 1.6f, .seconds = 0.45f, .sound = "sfx/pop"}.Named(
          "efekLenyap");
  if (isBoss) {
    ++root.depth;
    AddVillainUltimate(root, boss.color, barHeight, states);
    root.Get<EnemyUltimate>().cd = kHordeUltimateCd;
    AddTaunts(root, kGang[0].word, barHeight);
  } else {
    health.jumlahMaxDarah = kHenchmanHealth;
  }
  Animate(root, isBoss ? Idle() : Loiter(root.game().random()), std::move(states), barHeight);
}

}  // namespace

std::vector<Template> VillainTemplates() {
  std::vector<Template> templates;
  for (size_t index = 0; index < kGang.size(); ++index) {
    // The index is captured by value because the template is used after the loop has ended.
    templates.push_back({kGang[index].name, [index](Object& root) { BuildVillain(root, index); }});
  }
  return templates;
}

// Bears the same name as the first duel template but builds a different object.
Template HordeTemplate() { return {kGang[0].name, BuildHordeMember}; }

}  // namespace content
