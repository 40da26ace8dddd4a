#pragma once

#include "game/common/engine.h"

namespace game {

// The controls on its canvas turn see-through while a fighter, a tower or a projectile is behind
// them, so that what the player aims at is never hidden under a thumb. Controls that touch, such as
// a button and its badge, give way together. They still take touches.
class KendaliMengalah : public Component {
 public:
  float tembus = 0.4f;
  // Of opacity, on the way back once nothing is behind.
  float kembaliPerDetik = 3;
  // World units around what must stay in sight: a figure is wider than its hurt box, though no
  // taller.
  Vec2 kelonggaran{1.5f, 0.5f};

  void OnFrameEnd(float dt) override;

 private:
  struct Kendali {
    Ref<Object> object;
    Rect area;
    size_t kelompok;
  };

  // Going through the whole scene and the canvas on every frame would cost more than the rest of a
  // crowded frame, so what to watch is looked for a few times a second, and the controls, which
  // hardly change, less often still.
  void CariYangDilihat();
  void SusunKendali();

  struct Kelompok {
    bool covered = false;
  };

  std::vector<Ref<Collider>> dilihat_;
  std::vector<Kendali> kendali_;
  std::vector<Kelompok> kelompok_;
  int64_t frames_ = 0;
};

}  // namespace game
