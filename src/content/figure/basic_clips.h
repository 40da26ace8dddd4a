#pragma once

#include "content/figure/figure.h"

// What every figure can do besides attacking.
namespace content {

Clip Idle();
// One cycle is two steps.
Clip Walk(float cycle = 0.5f);
Clip Jump();
Clip Flinch();
Clip KnockBack();
Clip Dizzy();
Clip Frozen();
Clip Fall();
Clip Taunt();

// For a figure on show: it stands, and taunts while "emote 1" is set.
Animator& AddShowAnimator(Object& figure);

}  // namespace content
