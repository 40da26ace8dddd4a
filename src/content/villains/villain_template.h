#pragma once

#include "content/palette.h"

namespace content {

// One for each family, in the order in which duels bring them.
std::vector<Template> VillainTemplates();

// The first copy in a scene is Borvik, who alone has an ultimate; the rest are his henchmen.
Template HordeTemplate();

}  // namespace content
