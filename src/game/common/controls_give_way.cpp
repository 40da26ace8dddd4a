#include "game/common/controls_give_way.h"

#include "engine/render/camera.h"
#include "engine/ui/stage.h"
#include "engine/ui/widget.h"
#include "game/common/layers.h"

namespace game {

namespace {

// What the player fights: a fighter, a tower, or something flying at a fighter.
bool MustBeSeen(const Collider& collider) {
  return collider.layer & (layers::kHurt | layers::kTower) ||
         (collider.trigger && collider.meets & layers::kHurt);
}

struct Kendali {
  Object* object;
  Rect area;
  int kelompok;
};

}  // namespace

std::vector<Rect> KendaliMengalah::YangHarusTerlihat() const {
  const Affine toScreen = WorldToScreen(game());
  std::vector<Rect> seen;
  for (const Object* root : scene().Roots()) {
    const auto* collider = root->IsActive() ? root->Find<Collider>() : nullptr;
    if (!collider || !MustBeSeen(*collider)) continue;
    const Shape& shape = collider->shape;
    const Rect body = Rect::Around(shape.offset, shape.size).Grown(shape.radius);
    const Rect world = root->WorldFrame().Bounds(body);
    seen.push_back(toScreen.Bounds({world.min - kelonggaran, world.max + kelonggaran}));
  }
  return seen;
}

void KendaliMengalah::OnFrameEnd(float dt) {
  const std::vector<Rect> seen = YangHarusTerlihat();
  std::vector<Kendali> controls;
  for (Object* child : object().Children()) {
    const auto* widget = child->IsActive() ? child->Find<Widget>() : nullptr;
    if (widget) {
      const int own = static_cast<int>(controls.size());
      controls.push_back({child, ScreenFrame(*child).Bounds(widget->Area()), own});
    }
  }
  // Controls that touch make one group, named after its first member.
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (!controls[i].area.Overlaps(controls[j].area)) continue;
      const int from = controls[i].kelompok;
      const int to = controls[j].kelompok;
      for (Kendali& each : controls) {
        if (each.kelompok == from) each.kelompok = to;
      }
    }
  }
  std::vector<bool> covering(controls.size(), false);
  for (const Kendali& each : controls) {
    const auto over = [&each](const Rect& thing) { return thing.Overlaps(each.area); };
    if (std::ranges::any_of(seen, over)) covering[each.kelompok] = true;
  }
  for (const Kendali& each : controls) {
    float& alpha = each.object->tint.a;
    alpha = covering[each.kelompok] ? tembus : std::min(1.f, alpha + kembaliPerDetik * dt);
  }
}

}  // namespace game
