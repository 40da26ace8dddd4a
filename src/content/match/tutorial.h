#pragma once

#include "content/palette.h"

namespace content {

// The pages of help that pause the player's first match.
void AddTutorial(Scene& scene);

}  // namespace content
