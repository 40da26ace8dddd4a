#pragma once

#include "content/fighters/cast.h"

namespace content {

// Completes a fighter whose root already has its mode's `Fighter`, health, movement and ultimate:
// gives it its body, its moves and its skills. `tim` is `kNoTeam` offline.
void AssembleFighter(Object& root, int karakter, int tim);

// For the duel and Bantai mode, by roster index.
std::vector<Template> PlayerTemplates();

}  // namespace content
