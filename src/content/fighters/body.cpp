/*
 * Assembles the parts that fighters and villains share: body and shadow, the looks of their
 * health, and the animator's states. AddBody comes before DressHealth, which looks for the rig to
 * make it flash. The attack functions add a switched-off hit object and return a state whose clip
 * refers to it by name, so the caller has to put that state into the animator.
 */
#include "content/fighters/body.h"

#include "content/effects.h"
#include "content/fighters/moves.h"
#include "content/fighters/ultimate_clips.h"
#include "content/figure/basic_clips.h"
#include "content/match/scale.h"
#include "game/common/ground_shadow.h"
#include "game/fighter/fighter.h"
#include "game/fighter/hit_flash.h"
#include "game/fighter/tag_karakter.h"

namespace content {

namespace {

using Entry = AnimatorState::Entry;

// A figure is much wider than its hurt box. Drawn a little back, two who fight stay apart.
constexpr float kStandBack = 1.1f;

void BuildHealEffect(Object& effect) {
  Clip clip{.name = "sembuh",
            .length = 2,
            .tracks = {Flash("effects/glow", 0, 0.7f, {}, 1.8f, kGreen.flat.WithAlpha(0.6f))}};
  for (int i = 0; i < 7; ++i) {
    const float start = static_cast<float>(i) * 0.14f;
    // Multiplying by 3 modulo 7 visits each of the seven columns once, out of order: -3, 0, 3, -1,
    // 2, -2, 1. The crosses thus rise scattered rather than in a sweep.
    const Vec2 from{static_cast<float>(i * 3 % 7 - 3) * 1.3f, -4};
    clip.tracks.push_back(
        Flying("effects/heal", {{start, from, 0, {0.7f, 0.7f}},
                                {start + 0.5f, from + Vec2{0, 7}},
                                {start + 0.8f, from + Vec2{0, 10}, 0, {1, 1}, 0}}));
  }
  effect.Add<Animator>(std::move(clip));
}

Clip DustyWalk(float cycle) {
  Clip walk = Walk(cycle);
  // One puff for each step. Each lasts half a cycle, so the second starts as the first has faded.
  for (const float start : {0.f, cycle / 2}) {
    const Track dust =
        Flying("effects/dust", {{start, {-2, -5.5f}, 0, {0.4f, 0.4f}, 0.9f},
                                {start + cycle / 2, {-6.5f, -5}, 0, {0.7f, 0.7f}, 0}});
    walk.tracks.push_back(AtBack(dust));
  }
  return walk;
}

// Takes the leg bones from the walking state, which BasicStates provides, while the rest of the
// body plays this clip.
AnimatorState OnWalkingLegs(AnimatorState state) {
  state.lender = parameters::kJalan;
  state.borrowedBones = LegBones();
  return state;
}

Object& AddSwitchedOff(Object& root, std::string name) {
  Object& child = root.AddChild(std::move(name));
  child.SetActive(false);
  return child;
}

}  // namespace

void AddShadow(Object& root, float x, float size) {
  Object& shadow = root.AddChild("bayangan", {x, 0});
  // Reads the root's depth now, so a later change to it would shift the shadow too.
  shadow.depth = depth::kShadow - root.depth;
  shadow.Add<GroundShadow>("effects/shadow", kRigUnit * size);
}

Rig& AddBody(Object& root, std::string sheet, const char* tag) {
  root.SetTag(tag);
  root.Add<tagKarakter>().objKarakter = root;
  root.Add<Body>().gravityScale = kFighterGravityScale;
  root.Add<Collider>(ColliderDef{.shape = Shape::Box(kFighterSize),
                                 .layer = layers::kHurt,
                                 .meets = layers::kGround,
                                 .friction = 1});
  // Set back as far as the figure, so it lies under the drawing and not under the hurt box.
  AddShadow(root, -kStandBack, 1.2f);
  return AddFigure(root, std::move(sheet), kRigUnit, {-kStandBack, -kStandingHeight});
}

void DressHealth(Health& health, Animator& anim, float barHeight) {
  Object& root = health.object();
  health.anim = anim;
  health.targetBarDarah = root.AddChild("targetBarDarah", {0, barHeight});
  health.efekHealthPrefab = {"efekHealthPrefab", BuildHealEffect};
  health.suaraHealth = root.AddChild("suaraHealth").Add<SoundSource>("sfx/medkit");
  // Clear of the bars from the start.
  health.prbTextDarah = TextDarah(barHeight + 3);
  // Without a rig beneath the root there is nothing to flash, and the component is left out.
  if (const Rig* figure = root.FindBeneath<Rig>()) root.Add<KilatKena>().figur = figure->object();
  // Seen at any zoom, yet brief enough to leave the blow itself in sight. Each chip takes a draw
  // from the fight's random numbers, so more chips would change how a seeded fight goes.
  health.efekKenaPukul =
      Burst{
          .sprite = "effects/spark", .size = 1.1f, .seconds = 0.22f, .sound = "sfx/hit", .chips = 3}
          .Named("percikan");
  health.efekMental = Burst{.sprite = "effects/spark-big",
                            .size = 1.05f,
                            .seconds = 0.28f,
                            .sound = "sfx/hit-heavy",
                            .chips = 6}
                          .Named("percikan");
}

// The knock-back's priority is passed in because it falls on different sides of a skill's 5: a
// fighter's 4 lets the skill go on, a villain's 6 cuts it short. Death, at 9, outranks everything.
std::vector<AnimatorState> BasicStates(float walkCycle, int knockBackPriority, int tauntPriority) {
  return {
      {Taunt(), parameters::kEmote, Entry::Flag, tauntPriority},
      {DustyWalk(walkCycle), parameters::kJalan, Entry::Flag, priority::kWalk},
      {Jump(), parameters::kLompat, Entry::Trigger, priority::kJump},
      {Frozen(), parameters::kBeku, Entry::Flag, priority::kPunch},
      {Dizzy(), parameters::kPusing, Entry::Flag, priority::kJump},
      OnWalkingLegs({Flinch(), parameters::kKenaPukul, Entry::Trigger, priority::kPunch}),
      {KnockBack(), parameters::kMental, Entry::Trigger, knockBackPriority},
      {Fall(), parameters::kMati, Entry::Flag, priority::kDead},
  };
}

// The hit object and the clip must get the same Hit, since its name is what ties them together.
// Clip and trigger are both named after the slot.
AnimatorState AddAttack(Object& root, const Attack& attack, Slot slot, const Hit& hit) {
  hit.Arm(AddSwitchedOff(root, hit.name), attack.hit);
  AnimatorState state{hit.Bound(attack.clip), WordOf(slot)};
  state.clip.name = WordOf(slot);
  if (slot == Slot::Pukul) {
    state.priority = priority::kPunch;
    state.patience = 0.6f;
  } else {
    // A script acts at the press, so its move cannot wait. A plain one lets another finish first.
    state.priority = priority::kSkill;
    state.yields = !attack.script;
    state.patience = attack.script ? 0.3f : 2;
  }
  if (attack.walks) state = OnWalkingLegs(std::move(state));
  // Comes last, so an attack can override the priority, the patience and the borrowed legs set
  // above.
  if (attack.state) attack.state(state);
  return state;
}

// Does not use Arm, which would add a holder of its own; here only the trigger is made, under the
// name that the clip's tracks will look for.
AnimatorState AddUltimate(Object& root, Clip clip, const Hit& hit) {
  AddSwitchedOff(root, hit.name)
      .Add<Collider>(ColliderDef{.shape = kUltimateHit, .meets = hit.meets, .trigger = true});
  clip.name = parameters::kUltimate;
  return {hit.Bound(std::move(clip)), parameters::kUltimate, Entry::Trigger, priority::kUltimate};
}

}  // namespace content
