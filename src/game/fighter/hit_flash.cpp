#include "game/fighter/hit_flash.h"

namespace game {

void KilatKena::Kilat(bool berat) {
  lama_ = berat ? 0.22f : 0.13f;
  sisa_ = lama_;
  warna_ = berat ? Color{1, 0.3f, 0.28f} : Color{1, 0.5f, 0.46f};
  OnFrameEnd(0);
}

void KilatKena::OnFrameEnd(float dt) {
  if (!figur || sisa_ <= 0) return;
  sisa_ = std::max(sisa_ - dt, 0.f);
  // Full at first, then back to the figure's own colours.
  const float t = sisa_ / lama_;
  const float a = figur->tint.a;
  figur->tint = Color{Lerp(1.f, warna_.r, t), Lerp(1.f, warna_.g, t), Lerp(1.f, warna_.b, t), a};
}

}  // namespace game
