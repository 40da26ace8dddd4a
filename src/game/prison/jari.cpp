/*
 * Turns the pointer into world positions and runs the drag that toys inherit: press, carry,
 * release.
 */
#include "game/prison/jari.h"

#include "engine/render/camera.h"

namespace game {

Vec2 TitikJari(Game& game) {
  return game.scene().Instance<Camera>()->ScreenToWorld(game.input().pointer().screen);
}

bool Ditekan(const Collider& area) {
  const Pointer& pointer = area.game().input().pointer();
  return pointer.pressed && !pointer.onControl && area.Contains(TitikJari(area.game()));
}

void BisaDiseret::OnFrame(float) {
  const Pointer& pointer = game().input().pointer();
  const Vec2 jari = TitikJari(game());
  const auto lepas = [&] {
    // The exchange lets Lepas run once per grab, though this is called from two places.
    if (std::exchange(sedangDiseret_, false)) Lepas(jari + offset_);
  };

  // One frame can hold a lift and a press, in either order.
  if (pointer.released) lepas();
  if (Ditekan(*areaSentuhan)) {
    sedangDiseret_ = true;
    offset_ = object().Position() - jari;
    Pegang();
  }
  // Catches a press and lift within one frame: the grab above has just begun, yet the finger is
  // already up.
  if (!pointer.held) lepas();
  if (sedangDiseret_) Seret(jari + offset_);
}

}  // namespace game
