#pragma once

#include "game/common/engine.h"

// What makes the prisoner look and move like a rubber toy. None of it deals damage.
namespace game {

// Rocks back upright like a roly-poly, and flinches at every jolt.
class BadanKenyal : public Component {
 public:
  // The angle that it settles at.
  float sudutDiam = 0;
  // A bullet pushes many times harder than a throw, and would leave only a blur.
  float kecepatanMaks = 36;
  Ref<Object> bayangan;

  void OnPhysicsStep() override;
  void OnCollision(const Collision& collision) override;
  void OnFrameEnd(float) override;

 private:
  Vec2 kecepatanLalu_;
};

// A striped hose from its own object to a bone. Its tip swings after the bone and overshoots.
class AnggotaLentur : public Component {
 public:
  Ref<Object> bone;
  // The hand or foot, and the bead that the hose is strung from; `unit` is their scale.
  std::string ujung;
  std::string manik;
  float unit = 1;
  // A hand points along its arm; a foot stays level.
  bool ujungBerputar = true;
  Color garis;
  Color belang[2];

  void OnStart() override;
  void OnFrameEnd(float dt) override;
  void Draw(Painter& painter) const override;

 private:
  float panjangDiam_ = 0;
  // In the world.
  Vec2 posisiUjung_;
  Vec2 lajuUjung_;
};

// On a child of an eyeball: it goes further than the eyeball does, as if that were turning.
class Pupil : public Component {
 public:
  void OnStart() override { diam_ = object().parent()->localPosition; }
  void OnFrameEnd(float) override {
    object().localPosition = (object().parent()->localPosition - diam_) * 1.6f;
  }

 private:
  Vec2 diam_;
};

}  // namespace game
