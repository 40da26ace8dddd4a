/*
 * Walks the object tree from the roots, handing frame, tint, depth and clip down to the children
 * and laying out widgets on the way, then sorts what it met from back to front. ControlAt searches
 * that list from its end, so the frontmost control under the point wins. ScreenFrame gets a single
 * object's frame by climbing its parents instead.
 */
#include "engine/ui/stage.h"

#include "engine/render/camera.h"
#include "engine/scene/game.h"
#include "engine/ui/scroll_list.h"

namespace engine {

namespace {

Affine CanvasFrame(Vec2 screenSize) {
  const float scale = CanvasScale(screenSize);
  return Affine::From(screenSize / 2, 0, {scale, -scale});
}

// The draw offset is a direction in the world, whatever the parent's rotation or scale. Children
// build on this frame, so they shift along.
Affine DrawnFrame(const Object& object, const Affine& parentToScreen, const Affine& worldToScreen) {
  Affine frame = parentToScreen * object.LocalFrame();
  frame.origin += worldToScreen.Direction(object.drawOffset);
  return frame;
}

class Stager {
 public:
  Stager(Game& game, Rows rows)
      : screenSize_(game.screenSize), worldToScreen_(WorldToScreen(game)), rows_(rows) {}

  std::vector<Staged> Run(const Scene& scene) {
    const Staged world{nullptr, worldToScreen_, kWhite, {{}, screenSize_}, 0, false};
    // The sort puts canvases after the world at any depth. Being stable, it keeps tree order among
    // equals: a child comes after its parent, a later sibling after an earlier one.
    for (Object* root : scene.Roots()) Visit(*root, world, {});
    std::ranges::stable_sort(
        staged_, {}, [](const Staged& each) { return std::pair(each.onCanvas, each.depth); });
    return std::move(staged_);
  }

 private:
  // `entry` is a copy for each call, so siblings do not affect one another.
  void Visit(Object& object, Staged entry, Vec2 size) {
    if (!object.IsActive()) return;
    if (auto* widget = object.Find<Widget>()) {
      if (widget->scrolledAway && rows_ == Rows::InView) return;
      // Sets the object's local position, which DrawnFrame reads below.
      widget->LayOut(size);
      size = widget->size();
    }
    entry.object = &object;
    entry.toScreen = DrawnFrame(object, entry.toScreen, worldToScreen_);
    entry.tint = entry.tint * object.tint;
    entry.depth += object.depth;
    if (object.Find<Canvas>()) {
      // Replaces the frame built from the parents, while their tint and depth still count.
      entry.toScreen = CanvasFrame(screenSize_);
      entry.onCanvas = true;
      size = screenSize_ / CanvasScale(screenSize_);
    }
    staged_.push_back(entry);
    auto* list = object.Find<ScrollList>();
    if (list) {
      // Must precede the visits to the rows, whose LayOut reads the places set here. The clip is
      // narrowed after the list itself was staged, so it applies only to what lies beneath.
      list->ArrangeRows();
      entry.clip = entry.clip.Intersection(entry.toScreen.Bounds(Rect::Around({}, size)));
    }
    for (Object* child : object.Children()) {
      if (list) entry.row = child;
      Visit(*child, entry, size);
    }
  }

  Vec2 screenSize_;
  Affine worldToScreen_;
  Rows rows_;
  std::vector<Staged> staged_;
};

}  // namespace

std::vector<Staged> Stage(Game& game, Rows rows) { return Stager(game, rows).Run(game.scene()); }

Control* ControlAt(Game& game, Vec2 screen) {
  const std::vector<Staged> stage = Stage(game);
  for (auto each = stage.rbegin(); each != stage.rend(); ++each) {
    auto* control = each->object->Find<Control>();
    if (!control || !each->clip.Contains(screen)) continue;
    const Rect area = each->object->Get<Widget>().Area();
    // Tested in the object's own frame, so scale and rotation are accounted for.
    if (area.Contains(each->toScreen.Inverse().Point(screen))) return control;
  }
  return nullptr;
}

Affine ScreenFrame(const Object& object) {
  if (object.Find<Canvas>()) return CanvasFrame(object.game().screenSize);
  const Affine world = WorldToScreen(object.game());
  return DrawnFrame(object, object.parent() ? ScreenFrame(*object.parent()) : world, world);
}

float CanvasScale(Vec2 screenSize) {
  // The tighter side decides: a 1600 x 720 screen gives 1, and a canvas of 1600 x 720.
  return std::min(screenSize.x / Canvas::kSmallestSize.x, screenSize.y / Canvas::kSmallestSize.y);
}

}  // namespace engine
