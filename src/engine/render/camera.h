#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

// Looks at the world from its object's position. A scene's camera is its `Instance<Camera>()`.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float size = 30;
  // A narrow window shows more height rather than less than this half width.
  float smallestHalfWidth = 0;
  Color background = kBlack;

  Vec2 ScreenToWorld(Vec2 screen) const;
  Rect View() const;

  void OnCreate() override;
};

Affine WorldToScreen(Game& game);

}  // namespace engine
