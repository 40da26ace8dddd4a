#pragma once

#include "game/prison/jari.h"

namespace game {

class PruwikBoom : public Component {
 public:
  float waktuLedak = 2;
  float radiusLedakan = 20;
  float damage = 3;
  float knockback = 40;
  Ref<Object> efekLedakan;
  // Rings on after the bomb is gone.
  std::string suaraLedakan;

  void OnStart() override;

 private:
  void Ledak();
};

// While it is switched on, every press leaves a bomb, even one on a button.
class PruwikSpawnerBoom : public Component {
 public:
  Template prefabBoom;
  float delaySpawn = 0.5f;
  Ref<Button> btnOnOffBoom;
  bool spawnAktif = false;
  Ref<Label> textKeterangan;
  // Lit while the mode is on.
  Ref<Object> tandaAktif;

  void OnStart() override;
  void OnFrame(float) override;

 private:
  void ToggleSpawn();
  void UpdateKeteranganText();
  void SpawnBoom();

  Jeda jeda_;
};

}  // namespace game
