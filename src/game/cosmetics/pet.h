#pragma once

#include "game/common/engine.h"

namespace game {

// Walks after its fighter, and goes when the fighter does.
class PetMove : public Component {
 public:
  Ref<Animator> anim;
  Ref<Object> target;
  float kecepatan = 14;
  float batassJarakKeTarget = 8;

  void OnFrame(float) override;

 private:
  bool sedangJalan = false;
};

class PetSkin : public Component {
 public:
  static constexpr int kJumlahSkin = 3;

  Ref<Image> imageObjPet;
  std::array<std::string, kJumlahSkin> spriteSkinPet;
  int skinPet = 0;

  void OnStart() override { imageObjPet->sprite = spriteSkinPet.at(skinPet); }
};

}  // namespace game
