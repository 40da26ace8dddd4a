/*
 * Turns `scroll_`, the distance scrolled down from the top, into places for the rows. Drags, the
 * wheel and the glide change it without regard to limits; ArrangeRows clamps it, and Stage calls
 * that before it lays the rows out. The content height measured there also sizes the bar in Draw.
 */
#include "engine/ui/scroll_list.h"

#include <limits>

#include "engine/render/painter.h"
#include "engine/scene/game.h"
#include "engine/ui/stage.h"

namespace engine {

namespace {

constexpr float kBarGutter = 14;
constexpr float kBarWidth = 6;
constexpr float kShortestBar = 40;
constexpr float kWheelNotch = 90;
// The share of its speed that a flicked list keeps after a second.
constexpr float kGlide = 0.03f;

}  // namespace

void ScrollList::ArrangeRows() {
  const Vec2 view = object().Get<Widget>().size();
  std::vector<Object*> rows = object().Children();
  std::erase_if(rows, [](const Object* row) { return !row->IsActive(); });

  const float width = view.x - kBarGutter;
  const Vec2 size{cell.x > 0 ? cell.x : width, cell.y};
  const Vec2 pitch = size + Vec2{gap, gap};
  // With a view 400 wide, cells of 120 and a gap of 8, 394 / 128 gives 3 columns and a left margin
  // of 5. The 0.001 keeps rounding from losing a column that fits exactly.
  const size_t columns = static_cast<size_t>(std::max((width + gap) / pitch.x + 0.001f, 1.f));
  const float left = (width + gap - static_cast<float>(columns) * pitch.x) / 2;
  contentHeight_ = static_cast<float>((rows.size() + columns - 1) / columns) * pitch.y;
  scroll_ = std::clamp(scroll_, 0.f, std::max(contentHeight_ - view.y, 0.f));

  // The rows move by whole pixels, which keeps them crisp and lets each be drawn from a picture.
  const float pixels = Length(ScreenFrame(object()).yAxis);
  // Only the places are rounded; `scroll_` keeps its fraction, so slow scrolling still adds up.
  const float shown = pixels > 0 ? std::round(scroll_ * pixels) / pixels : scroll_;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Vec2 corner{left + static_cast<float>(i % columns) * pitch.x,
                      static_cast<float>(i / columns) * pitch.y - shown};
    Widget& row = rows[i]->Get<Widget>();
    row.place = {kTopLeft, corner + size / 2, size};
    row.scrolledAway = corner.y + pitch.y < 0 || corner.y > view.y;
  }
}

void ScrollList::Reveal(const Object& target) {
  ArrangeRows();
  const float viewHeight = object().Get<Widget>().size().y;
  for (const Object* row : object().Children()) {
    if (!target.IsWithin(*row)) continue;
    // The row's top edge, measured from the top of the view. In a view 300 high, a 64 high row at
    // 260 scrolls by 24.
    const float top = row->Get<Widget>().place.at.y - cell.y / 2;
    scroll_ += top < 0 ? top : std::max(top + cell.y - viewHeight, 0.f);
    speed_ = 0;
  }
}

// Out of range until the next ArrangeRows clamps it to the content height of that moment.
void ScrollList::ScrollToEnd() { scroll_ = std::numeric_limits<float>::max(); }

void ScrollList::TurnWheel(float notches) {
  scroll_ -= notches * kWheelNotch;
  speed_ = 0;
}

void ScrollList::OnPress(Vec2 point) {
  held_ = true;
  fingerY_ = point.y;
  speed_ = dragged_ = 0;
}

void ScrollList::OnDrag(Vec2 point) {
  // Points have y up, so a finger moving up scrolls towards the end.
  const float moved = point.y - std::exchange(fingerY_, point.y);
  scroll_ += moved;
  dragged_ += moved;
}

void ScrollList::OnFrame(float) {
  const float dt = game().clock().RealFrameTime();
  if (dt <= 0) return;
  if (held_) {
    // Blends in the drag of this frame, so a finger that rests before lifting lets the speed die
    // down.
    speed_ = Lerp(speed_, std::exchange(dragged_, 0) / dt, 0.4f);
  } else if (std::abs(speed_) > 10) {
    scroll_ += speed_ * dt;
    // The power makes the slowing independent of the frame rate.
    speed_ *= std::pow(kGlide, dt);
  }
}

void ScrollList::Draw(Painter& painter) const {
  const Rect view = object().Get<Widget>().Area();
  const float height = view.Size().y;
  if (contentHeight_ - gap <= height) return;
  const float length = std::max(height * height / contentHeight_, kShortestBar);
  // With a view of 300, content of 1200 and a scroll of 450, the bar is 75 long and starts 112.5
  // below the top.
  const float top = view.max.y - (height - length) * scroll_ / (contentHeight_ - height);
  const Rect bar{{view.max.x - kBarWidth, top - length}, {view.max.x, top}};
  painter.Plate({.radius = kBarWidth / 2}, bar, barColor);
}

}  // namespace engine
