#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Control;
class Game;
class Object;

// An active object as it appears on the screen.
struct Staged {
  Object* object;
  Affine toScreen;
  Color tint;
  Rect clip;
  int depth;
  bool onCanvas;
  // The row of a scrolling list that it belongs to, if any.
  const Object* row = nullptr;
};

enum class Rows { InView, All };

// Lays out every widget and lists the active objects from back to front. Drawing and touching both
// go by this list, so what is seen on top is what is touched.
std::vector<Staged> Stage(Game& game, Rows rows = Rows::InView);

Control* ControlAt(Game& game, Vec2 screen);
// From the object's frame to screen pixels, as last laid out.
Affine ScreenFrame(const Object& object);
// Screen pixels to a canvas pixel.
float CanvasScale(Vec2 screenSize);

}  // namespace engine
