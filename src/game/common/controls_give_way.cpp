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

}  // namespace

void KendaliMengalah::CariYangDilihat() {
  dilihat_.clear();
  for (const Object* root : scene().Roots()) {
    if (auto* collider = root->Find<Collider>(); collider && MustBeSeen(*collider)) {
      dilihat_.emplace_back(collider);
    }
  }
}

void KendaliMengalah::SusunKendali() {
  // Laid out afresh: a frame that is not drawn lays nothing out, and a canvas is first laid out
  // when it is first drawn.
  Stage(game(), Rows::All);
  kendali_.clear();
  for (Object* child : object().Children()) {
    if (const auto* widget = child->IsActive() ? child->Find<Widget>() : nullptr) {
      kendali_.push_back({child, ScreenFrame(*child).Bounds(widget->Area()), kendali_.size()});
    }
  }
  // Controls that touch make one group, named after a member.
  for (Kendali& each : kendali_) {
    for (const Kendali& earlier : kendali_) {
      if (&earlier == &each) break;
      if (!earlier.area.Overlaps(each.area) || earlier.kelompok == each.kelompok) continue;
      const size_t from = each.kelompok;
      for (Kendali& member : kendali_) {
        if (member.kelompok == from) member.kelompok = earlier.kelompok;
      }
    }
  }
  // Numbered from 0 up.
  std::vector<size_t> number(kendali_.size(), SIZE_MAX);
  kelompok_.clear();
  for (Kendali& each : kendali_) {
    size_t& group = number[each.kelompok];
    if (group == SIZE_MAX) {
      group = kelompok_.size();
      kelompok_.emplace_back();
    }
    each.kelompok = group;
  }
}

void KendaliMengalah::OnFrameEnd(float dt) {
  constexpr int kFramesBetweenLooks = 6;
  constexpr int kFramesBetweenLayouts = 30;
  if (frames_ % kFramesBetweenLooks == 0) CariYangDilihat();
  if (frames_ % kFramesBetweenLayouts == 0) SusunKendali();
  ++frames_;

  const Affine toScreen = WorldToScreen(game());
  for (Kelompok& group : kelompok_) group.covered = false;
  for (const Collider* collider : dilihat_) {
    if (!collider || !collider->object().IsActive()) continue;
    const Shape& shape = collider->shape;
    const Rect body = Rect::Around(shape.offset, shape.size).Grown(shape.radius);
    const Rect world = collider->object().WorldFrame().Bounds(body);
    const Rect seen = toScreen.Bounds({world.min - kelonggaran, world.max + kelonggaran});
    // By the controls themselves: the box around a row of them holds empty screen too.
    for (const Kendali& each : kendali_) {
      if (each.area.Overlaps(seen)) kelompok_[each.kelompok].covered = true;
    }
  }
  for (const Kendali& each : kendali_) {
    if (!each.object) continue;
    float& alpha = each.object->tint.a;
    alpha = kelompok_[each.kelompok].covered ? tembus : std::min(1.f, alpha + kembaliPerDetik * dt);
  }
}

}  // namespace game
