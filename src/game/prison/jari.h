#pragma once

#include <optional>

#include "game/common/engine.h"

// What the prison's toys share: the finger, dragging, and the pause between two uses.
namespace game {

// Where the primary pointer is in the world.
Vec2 TitikJari(Game& game);
// The finger came down on `area` in this frame, with no widget in between.
bool Ditekan(const Collider& area);

// A toy that is picked up by a press on its area and carried until the finger lifts.
class BisaDiseret : public Component {
 public:
  Ref<Collider> areaSentuhan;

  void OnFrame(float dt) override;

 protected:
  bool sedangDiseret() const { return sedangDiseret_; }
  // From the finger to the toy, as it was picked up.
  Vec2 offset() const { return offset_; }

  virtual void Pegang() {}
  // `tujuan` is where the finger would have the toy.
  virtual void Seret(Vec2 tujuan) = 0;
  virtual void Lepas(Vec2 /*tujuan*/) {}

 private:
  bool sedangDiseret_ = false;
  Vec2 offset_;
};

class Jeda {
 public:
  // True, and the pause begins anew, when more than `seconds` have passed since it last was.
  bool Lewat(const Clock& clock, double seconds) {
    if (terakhir_ && clock.now() - *terakhir_ <= ToTicks(seconds)) return false;
    terakhir_ = clock.now();
    return true;
  }

 private:
  std::optional<Ticks> terakhir_;
};

}  // namespace game
