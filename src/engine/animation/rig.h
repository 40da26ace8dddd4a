#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

// A disc of a bone that can rest on the ground.
struct Foothold {
  // Of the bone's piece; its pivot when empty.
  std::string_view joint;
  Vec2 offset;
  float radius = 0;
};

struct Bone {
  // A sheet may lack it, and then nothing is drawn.
  std::string_view piece;
  // An earlier bone, or -1.
  int parent = -1;
  // The point of the parent's piece that it hangs from; the parent's pivot when empty.
  std::string_view joint;
  // Greater is drawn in front.
  int order = 0;
  bool bearsWeight = false;
  Foothold foothold;
};

// A cut-out figure, posed by the animator on its object. The joints come from the drawings, so one
// skeleton and one clip serve figures of any build: whatever the pose, the figure is lowered until
// its lowest foothold touches the ground.
class Rig : public Component {
 public:
  // The sheet with the pieces. A skin is another sheet.
  std::string sheet;
  // The object's units to one unit of the drawings.
  float unit = 1;
  // The ground under the figure, in the object's frame.
  Vec2 ground;
  Color color;

  // `bones` must outlive the rig.
  Rig(std::span<const Bone> bones, std::string sheet) : sheet(std::move(sheet)), bones_(bones) {}

  void Draw(Painter& painter) const override;

 private:
  std::span<const Bone> bones_;
};

}  // namespace engine
