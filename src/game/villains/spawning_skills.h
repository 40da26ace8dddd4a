#pragma once

#include "game/villains/villain_skill.h"

// The villains' scripted skills that put things into the arena. Each thing removes itself.
namespace game {

// Sets down a radio that draws the player in.
class Borvik2S3 : public VillainSkill {
 public:
  static constexpr float kJedaRadio = 1;
  static constexpr float kUmurRadio = 6;

  Ref<Object> t4Spawn;
  Template radioPrb;

  Borvik2S3() : VillainSkill(Slot::S3, &Borvik2S3::SpawnRadio, kJedaRadio) {}

 private:
  Routine SpawnRadio();
};

// Lobs one fire bottle from each marker.
class Borvik3S3 : public VillainSkill {
 public:
  std::vector<Template> prbBotolApi;
  std::vector<Ref<Object>> t4spawn;
  // The gaps to choose from; at least one.
  std::vector<float> jedaSpawn{0.9f, 1.3f};
  float kecepatanLempar = 10;
  float tinggiLempar = 5;

  Borvik3S3() : VillainSkill(Slot::S3, &Borvik3S3::SpawnBotolApi) {}

 private:
  Routine SpawnBotolApi();
};

// Drops balls on wherever the player is at each turn.
class Borvik4S3 : public VillainSkill {
 public:
  static constexpr float kUmurBola = 5;

  Template prbBola;
  // Gives the height alone.
  Ref<Object> t4Spawn;
  int jumlahSpawn = 5;
  float jedaAntarSpawn = 2;

  Borvik4S3() : VillainSkill(Slot::S3, &Borvik4S3::SpawnBola) {}

 private:
  Routine SpawnBola();
};

// A stream of carrots, each aimed afresh.
class Borvik5S3 : public VillainSkill {
 public:
  static constexpr float kJedaWortel = 0.1f;

  Ref<Object> t4spawn;
  Template prbwortel;
  float kecepatan = 25;
  int jumlah = 30;

  Borvik5S3() : VillainSkill(Slot::S3, &Borvik5S3::SpawnWortel) { cd = 5; }

 private:
  Routine SpawnWortel();
};

// Calls in a homing missile.
class Borvik6S3 : public VillainSkill {
 public:
  static constexpr float kJedaRudal = 3;
  static constexpr float kUmurRudal = 3.5f;

  Ref<Object> t4spawn;
  Template prbNuklir;
  float kecepatan = 200;
  // Warns the player, who wears it until the missile comes.
  Template prbBidikan;

  Borvik6S3() : VillainSkill(Slot::S3, &Borvik6S3::JalankanSkill) { cd = 5; }

 private:
  Routine JalankanSkill();
  Routine GerakkanRudal(Ref<Body> rudal, Ref<Object> target);
};

}  // namespace game
