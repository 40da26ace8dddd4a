#pragma once

#include "content/figure/figure.h"
#include "game/common/layers.h"
#include "game/fighter/damage_holder.h"

// How an attack of a fighter or a villain is written down.
namespace content {

// In a clip's tracks, stands for the attack's own hit object.
inline constexpr const char* kHitObject = "hit object";

// Makes objects that land one attack: they bear its name and carry its holder.
struct Hit {
  std::string name;
  float dmg = 0;
  float tambahDarah = 0;
  Ref<Health> attacker;
  // Of those it is meant for.
  std::string_view targetTag = tags::kPlayer;
  Layers meets = layers::kHurt | layers::kTower | layers::kMarker | layers::kTembok;

  // Renames the object.
  void Arm(Object& object, const Shape& shape, bool swept = false) const;
  // The clip, with its `kHitObject` tracks turned to the object that was armed.
  Clip Bound(Clip clip) const;
  // A free object that lands the attack wherever it goes; `dress` adds its looks and its body.
  Template Projectile(const Shape& shape, std::function<void(Object&)> dress) const;
};

// What an attack's script gets while its fighter or villain is being put together.
struct Outfit {
  Object& root;
  Slot slot;
  // The team in an online match, else `kNoTeam`.
  int tim;
  Hit hit;
  // The one that the attack's clip switches on.
  Object& hitObject;

  bool IsOnline() const { return tim != kNoTeam; }

  // Adds a skill, or online its twin, which derives from it. `anim` and `cd` are set for it later.
  template <class Offline, class Online = Offline>
  Offline& Add() const {
    if (IsOnline()) return root.Add<Online>();
    return root.Add<Offline>();
  }
};

struct Attack {
  // In whole seconds. A fighter's punch has none.
  int cd = 0;
  // For each touch.
  float dmg = 0;
  float tambahDarah = 0;
  // Of the hit object, around wherever the clip's tracks put it.
  Shape hit = Shape::Circle(3);
  Clip clip;
  // The legs walk on under the move. Not for kicks and leaps.
  bool walks = true;
  // For the few that are no ordinary trigger: changes the animator's state.
  std::function<void(AnimatorState&)> state;
  // Adds the scripted skill's component and what it needs. Without one, the attack is plain.
  std::function<void(const Outfit&)> script;
};

// Who gives way to whom in an animator.
namespace priority {
inline constexpr int kTaunt = 0;
inline constexpr int kWalk = 1;
inline constexpr int kJump = 2;
// A punch and a flinch cut each other off.
inline constexpr int kPunch = 3;
// A fighter's skill outlasts a knock-back, so that its countdown is not wasted. A villain's does
// not.
inline constexpr int kFighterKnockBack = 4;
inline constexpr int kSkill = 5;
inline constexpr int kVillainKnockBack = 6;
inline constexpr int kVillainTaunt = 7;
inline constexpr int kUltimate = 8;
inline constexpr int kDead = 9;
}  // namespace priority

}  // namespace content
