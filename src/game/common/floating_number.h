#pragma once

#include "game/common/engine.h"

namespace game {

// The number of a health change: it pops up over its spot, rises steadily and fades. Numbers that
// show at once keep clear of one another: a new one pushes older ones up, and a repeat of one that
// has just appeared on the same spot joins it instead of covering it.
class AngkaMelayang : public Component {
 public:
  // Units a second; the same for every number, so that those kept apart stay apart.
  static constexpr float kNaik = 11;
  static constexpr float kUmur = 1;

  // Moved, turned, grown and faded here; its label beneath is the number.
  Ref<Object> naik;
  // Where `naik` starts, in the object's frame.
  Vec2 awal;
  float miring = 0;

  // Once the text is written: places this number among those already showing.
  void Susun();
  // What it covers in the world now, with a little room around.
  Rect Kotak() const;
  bool IsShowing() const { return !gabung_; }

  void OnCreate() override;
  void OnFrameEnd(float) override;

 private:
  float Umur() const;
  float Besar() const;
  Rect KotakDengan(float angkat) const;
  bool Mengulang(const AngkaMelayang& lebihBaru) const;

  // Every number lives as long as any other, so the chain from the newest, which the scene keeps,
  // through the older ones holds exactly those still showing.
  Ref<AngkaMelayang> lebihLama_;
  Ticks lahir_ = 0;
  Ticks muncul_ = 0;
  // How far newer numbers have pushed it up, in the object's frame.
  float angkat_ = 0;
  bool gabung_ = false;
};

}  // namespace game
