#pragma once

#include "game/common/engine.h"
#include "game/common/layers.h"

namespace game {

// A shot that ends on the first enemy or wall, and leaves an effect there. It flies through
// whatever it has no effect for.
class Peluru : public Component {
 public:
  Template efekKenaTembok;
  Template efekKenaEnemy;
  std::string_view tagMusuh = tags::kEnemy;

  void OnContactBegin(Object& other) override {
    if (other.tag() == tagMusuh) Hancur(efekKenaEnemy);
    if (other.tag() == tags::kWall) Hancur(efekKenaTembok);
  }

 private:
  void Hancur(const Template& efek) {
    if (!efek) return;
    scene().Spawn(efek, object().Position());
    object().Destroy();
  }
};

// Points the way its body was sent, and keeps its own time.
class PeluruBangSulor : public Peluru {
 public:
  float waktuHancur = 5;

  void OnStart() override {
    object().mirrored = object().Get<Body>().velocity.x < 0;
    object().DestroyAfter(waktuHancur);
  }
};

}  // namespace game
