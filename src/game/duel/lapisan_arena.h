#pragma once

#include "game/common/engine.h"

namespace game {

// One depth layer of an arena. It covers whatever the camera sees: first its washes, then its
// strip, then its pieces. Everything is in the object's frame.
class LapisanArena : public Component {
 public:
  // A level band of colour, as wide as the view. An end may be infinite if the colour is even.
  struct Wash {
    float top;
    float bottom;
    Color topColor;
    Color bottomColor;
  };

  struct Piece {
    std::string sprite;
    Vec2 at;
    float scale = 1;
  };

  // How fast it slides past: 1 with the ground, less for what is far away.
  float speed = 1;
  std::vector<Wash> washes;
  // A drawing that is repeated sideways, as far as `stripReach` to either side.
  std::string strip;
  float stripReach = INFINITY;
  std::vector<Piece> pieces;

  void Draw(Painter& painter) const override;

 private:
  void DrawStrip(Painter& painter, const Rect& view, float shift) const;
};

}  // namespace game
