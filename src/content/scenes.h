#pragma once

#include "content/palette.h"

namespace content {

void AddScenes(Game& game);

void BuildLoading(Scene& scene);
void BuildLobby(Scene& scene);

}  // namespace content
