#pragma once

#include <vector>

#include "game/common/engine.h"

// The parts of the prisoner that go after the finger, and ease back when it lifts.
namespace game {

class IkutiJari : public Component {
 public:
  float kecepatanKembali = 5;

  void OnFrame(float dt) override;

 protected:
  // It rests where it is now.
  void TambahBagian(Object& bagian) { bagian_.push_back({bagian, bagian.localPosition}); }
  virtual void Ikuti(Object& bagian, Vec2 jari, Vec2 posisiAwal) = 0;

 private:
  struct Bagian {
    Ref<Object> object;
    Vec2 posisiAwal;
  };

  std::vector<Bagian> bagian_;
};

class MataIkutiTap : public IkutiJari {
 public:
  Ref<Object> bolaMataKiri;
  Ref<Object> bolaMataKanan;
  float radiusGerak = 0.1f;

  void OnStart() override;

 private:
  void Ikuti(Object& mata, Vec2 jari, Vec2 posisiAwal) override {
    GerakkanMata(mata, jari, posisiAwal);
  }
  void GerakkanMata(Object& mata, Vec2 sasaran, Vec2 posisiAwal) const;
};

class TarikBoneBerdasarkanSentuhan : public IkutiJari {
 public:
  // Each has a collider, and comes along while the finger is inside it.
  std::vector<Ref<Object>> bones;
  // The longest move in one frame.
  float batasTarik = 1;

  void OnStart() override;

 private:
  void Ikuti(Object& bone, Vec2 jari, Vec2 posisiAwal) override;
};

}  // namespace game
