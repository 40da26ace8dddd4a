#pragma once

#include "game/skills/rain.h"

// What three fighters add to their ultimate in a room. Each starts on its own player's press, and
// on every client.
namespace game {

// It listens to the ultimate's own call.
using PhotonKarakterKangMorgilUltimate = KangMorgilUltimate;

class PhotonKarakterPakTirupUltimatespawnMangga : public PakTirupUltimatespawnMangga {
 public:
  void OnStart() override;
};

// Lifts the nearest enemy slowly, and drops it back.
class PhotonKarakterKuswetUlti : public FighterPart {
 public:
  float jarakDeteksi = 60;
  float jarakNaik = 15;
  float durasiNaik = 6;
  float durasiJatuh = 1;
  // The victim wears it on the way up.
  Template efekAngkat;

  void OnStart() override;

 private:
  void EksekusiUltiKuswet();
  Routine MusuhNaikDanJatuh(Ref<Object> musuh);
  Routine Geser(Ref<Object> musuh, Vec2 from, Vec2 to, float durasi);
};

}  // namespace game
