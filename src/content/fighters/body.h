#pragma once

#include "content/fighters/attack.h"

// The steps of putting together anyone who fights: a player's fighter, online or not, or a villain.
namespace content {

// Of a fighter's health bar, above its centre.
inline constexpr float kFighterBarHeight = 10;

// On the floor beneath `x`. Set the root's depth first.
void AddShadow(Object& root, float x, float size);

// The figure, its shadow, its rigid body and its one tagged hurt box.
Rig& AddBody(Object& root, std::string sheet, const char* tag);

// Fills in what every kind of health shows and plays. The bar floats `barHeight` above the centre.
void DressHealth(Health& health, Animator& anim, float barHeight);

// Walking, jumping, flinching, being knocked back, stunned or frozen, taunting and dying.
std::vector<AnimatorState> BasicStates(float walkCycle, int knockBackPriority, int tauntPriority);

// Adds the attack's hit object, and returns the state whose clip switches it on.
AnimatorState AddAttack(Object& root, const Attack& attack, Slot slot, const Hit& hit);

// The same for an ultimate, whose holder the caller adds to the object named `hit.name`.
AnimatorState AddUltimate(Object& root, Clip clip, const Hit& hit);

}  // namespace content
