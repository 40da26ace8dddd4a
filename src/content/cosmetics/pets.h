#pragma once

#include "content/palette.h"

namespace content {

inline constexpr int kPetCount = 10;

std::array<std::string, 3> PetSprites(int pet);
// A child that stands on `parent`'s origin, breathes, and walks while "jalan" is set. `unit` is the
// parent's units to one of the drawing's.
Image& AddPetFigure(Object& parent, int pet, float unit);
// By pet index, for a match.
std::vector<Template> PetTemplates();

}  // namespace content
