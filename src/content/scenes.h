/*
 * Declares the builders that each fill one scene, and AddScenes, which registers them by name.
 */
#pragma once

#include "content/palette.h"

namespace content {

void AddScenes(Game& game);

void BuildLoading(Scene& scene);
void BuildLobby(Scene& scene);
void BuildPenjara(Scene& scene);
void BuildDuel(Scene& scene);
void BuildBantai(Scene& scene);
void BuildMultiplayer(Scene& scene);

}  // namespace content
