#pragma once

#include "content/palette.h"

// Short-lived sights that any scene can spawn.
namespace content {

// A drawing that swells and fades, and then removes itself.
struct Burst {
  std::string sprite;
  // Times its size beside a fighter.
  float size = 1;
  float seconds = 0.25f;
  std::string sound;
  Color color;
  // How many chips fly out of it, and their drawing.
  int chips = 0;
  std::string chip = "effects/star";

  Template Named(std::string name) const;
};

// Hides a figure's coming or going.
Template TeleportPuff(Color color);
// Where something heavy hits the floor; spawn it on the floor.
Template Quake(float size, std::string sound = "sfx/thud");

// The floating number of a health change, `height` above where it is spawned and up to `scatter`
// to either side.
Template TextDarah(float height = 12, float scatter = 3);

}  // namespace content
