#pragma once

#include "game/common/engine.h"

namespace game {

// Something a villain has thrown. It flies until it strikes, and then lies where it is, showing
// what is left of it, until its skill removes it.
class VillainShot : public Component {
 public:
  // The animator's boolean for having struck.
  static constexpr const char* kPecah = "pecah";

  // On a child, which is turned along the flight when `menghadapArah`.
  Ref<Animator> anim;
  bool menghadapArah = false;
  // Only the floor stops it, and not the player.
  bool menembus = false;
  // For how many seconds it still hurts after striking.
  float sisaBahaya = 0;

  void OnFrame(float) override;
  void OnContactBegin(Object& other) override;

 private:
  void Pecah();
};

}  // namespace game
