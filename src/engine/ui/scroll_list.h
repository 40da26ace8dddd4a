#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

// Sets its active children, which must be widgets, in a grid that scrolls up and down by drag and
// wheel. Only the rows in view are laid out and drawn.
class ScrollList : public Control {
 public:
  // A width of 0 makes one column as wide as the list.
  Vec2 cell{0, 64};
  float gap = 8;
  Color barColor = kWhite.WithAlpha(0.45f);

  // Scrolls just far enough to show the row that is, or holds, `target`.
  void Reveal(const Object& target);
  void ScrollToEnd();
  void TurnWheel(float notches);
  void ArrangeRows();

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool) override { held_ = false; }
  void OnFrame(float) override;
  void Draw(Painter& painter) const override;

 private:
  float scroll_ = 0;
  float contentHeight_ = 0;
  // Pixels a second; it carries on after a flick.
  float speed_ = 0;
  bool held_ = false;
  float fingerY_ = 0;
  float dragged_ = 0;
};

}  // namespace engine
