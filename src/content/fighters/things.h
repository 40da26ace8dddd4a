#pragma once

#include "content/fighters/moves.h"
#include "game/skills/rain.h"

// What scripted skills put into the arena.
namespace content {

// A thing that a scripted skill throws.
struct Shot {
  Shape shape;
  float gravityScale = 0;
  Clip flying;
  // From when it strikes.
  Clip struck;
  // As in `FlyingShot`.
  bool menghadapArah = false;
  bool menembus = false;
  float sisaBahaya = 0;

  Template Landing(const Hit& hit) const;
};

// An object that plays `clip`; its `kHitObject` lands `hit`.
Template Hazard(std::string name, Clip clip, const Hit& hit, const Shape& shape);

// The same thing with weight. It comes to rest as a figure does, with the floor at `kFloor`.
Template Grounded(Template thing, float friction = 1, float width = kFighterSize.x);

// Makes `object` look like that fighter, in the skin it wears now.
void AddLikeness(Object& object, const Object& fighter, Color tint);

// What an explosion reaches.
inline constexpr Shape kBlast = Shape::Circle(10);
// Adds one to a clip, with its blow.
void Explode(Clip& clip, float time, Vec2 at);

// A drawing that turns `degrees` every `seconds`, for ever.
Clip Tumbling(std::string sprite, float size, float seconds, float degrees = -360);

// Food that is thrown or rains down. Where it strikes it hops, and fades.
Shot Snack(const std::string& sprite, float size, float radius, std::string sound);
// The same shot, to be let fall from a height. Only the floor stops it.
Shot Falling(Shot shot);

// Under the roof, and between the walls.
RainArea& AddRainArea(Object& fighter, Vec2 size);

}  // namespace content
