#pragma once

#include "game/common/engine.h"

namespace game {

// Something thrown or dropped. It flies until it strikes, and then lies where it is, showing
// what is left of it, until its skill removes it.
class FlyingShot : public Component {
 public:
  // The animator's boolean for having struck.
  static constexpr const char* kPecah = "pecah";

  // On a child, which is turned along the flight when `menghadapArah`.
  Ref<Animator> anim;
  bool menghadapArah = false;
  std::string_view tagSasaran;
  // Only the floor stops it, and not its target.
  bool menembus = false;
  // For how many seconds it still hurts after striking.
  float sisaBahaya = 0;

  void OnFrame(float) override;
  void OnContactBegin(Object& other) override;

 private:
  void Pecah();
};

}  // namespace game
