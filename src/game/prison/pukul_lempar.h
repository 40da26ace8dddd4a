#pragma once

#include "game/prison/jari.h"

// The two ways to hurt the prisoner with a bare finger.
namespace game {

class KarakterBisaDipukul : public Component {
 public:
  Ref<Animator> anim;
  float kekuatanPukul = 5;
  float delayPukul = 1;
  Template prbEfekPukulan;
  Ref<SoundSource> suaraTinju;

  void OnFrame(float) override;

 private:
  void Dipukul(Vec2 titik);

  Jeda jeda_;
};

// On the camera, which it otherwise holds where it started.
class CameraShake : public Component {
 public:
  float shakeDuration = 0.5f;
  float shakeMagnitude = 0.2f;

  void Shake() { currentShakeDuration = shakeDuration; }

  void OnStart() override { originalPosition = object().Position(); }
  void OnFrame(float dt) override;

 private:
  Vec2 originalPosition;
  float currentShakeDuration = 0;
};

// Add it before `KarakterBisaDipukul`: a press is both a grab and a punch, and a grab stops the
// body.
class PegangDanLempar : public BisaDiseret {
 public:
  float forceMultiplier = 10;
  Layers layerTembok = 0;
  Ref<Animator> anim;
  Ref<SoundSource> suaraTembok;
  Template prbEfekPecahanBatu;

  void OnStart() override;
  void OnCollision(const Collision& collision) override;

 private:
  void Pegang() override;
  void Seret(Vec2 tujuan) override;
  void Lepas(Vec2 tujuan) override;
  Vec2 ArahLempar(Vec2 tujuan) const;

  Ref<Body> rb;
  Ref<CameraShake> cameraShake;
  bool sedangDilempar = false;
  Vec2 titikPegang_;
  // The latest pull of the finger, and when it was.
  Vec2 ayunan_;
  Ticks waktuAyunan_ = 0;
};

}  // namespace game
