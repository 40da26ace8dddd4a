#pragma once

#include <vector>

#include "game/prison/jari.h"

namespace game {

class Peluru : public Component {
 public:
  float waktuHancur = 5;
  Template efekKenaTembok;
  Template efekKenaEnemy;
  // Set by the gun.
  float dmgPeluru = 0;
  float knockbackForce = 90;

  void OnCreate() override { object().DestroyAfter(waktuHancur); }
  void OnContactBegin(Object& other) override;
};

// Left alone it watches the nearest enemy. Held, it points at the finger and fires.
class SenjataOtomatis : public BisaDiseret {
 public:
  Template peluruPrefab;
  Ref<Object> titikTempatTembakan;
  float jedaTembakan = 0.2f;
  float kecepatanPeluru = 10;
  Ref<Object> objEfekTembak;
  Ref<SoundSource> suaraTembakan;
  float dmgPeluru = 1;

  void OnFrame(float dt) override;

 private:
  void Seret(Vec2 tujuan) override;
  void Arahkan(Vec2 arah);
  void RotasiKeMusuhTerdekat();
  Object* CariMusuhTerdekat() const;
  void Tembak();
  void NonaktifkanEfekTembak() { objEfekTembak->SetActive(false); }

  Jeda jeda_;
};

// The weapon bar. One gun is out at a time.
class SpawnerSenjataDenganButton : public Component {
 public:
  std::vector<Ref<Button>> buttons;
  std::vector<Template> prefabSenjata;
  Ref<Object> spawnPoint;
  Ref<Object> senjataAktif;

  void SpawnSenjata(int id);

  void OnStart() override;
};

}  // namespace game
