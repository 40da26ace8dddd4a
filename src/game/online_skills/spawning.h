#pragma once

#include "game/online_skills/targeting.h"
#include "game/skills/cooldown_reset.h"
#include "game/skills/demon.h"
#include "game/skills/minions.h"
#include "game/skills/rain.h"
#include "game/skills/speed_buff.h"
#include "game/skills/volley.h"

// The skills that place, summon or speed up, as they are in a room. Every client places its own
// things with its own random draws; a player is hurt by those on their own client.
namespace game {

// These need nothing beyond what every skill does in a room.
using PhotonKarakterBangSulorS1 = BangSulorS1;
using PhotonKarakterBangSulorS2 = BangSulorS2;
using PhotonKarakterBangSulorS3 = BangSulorS3;
using PhotonKarakterBukKerintiS2 = BukKerintiS2;
using PhotonKarakterBukKerintiS3 = BukKerintiS3;
using PhotonKarakterKangMorgilS1 = KangMorgilS1;
using PhotonKarakterKangMorgilS3 = KangMorgilS3;
using PhotonKarakterPakHolmerS3 = PakHolmerS3;
using PhotonKarakterPakTirupS1 = PakTirupS1;
using PhotonKarakterPakTirupS1Dmg = PakTirupS1Dmg;
using PhotonKarakterPakTirupS2 = PakTirupS2;
using PhotonKarakterPakTirupS3 = PakTirupS3;
using PhotonKarakterVeskuS1 = VeskuS1;
using PhotonKarakterVeskuS2 = VeskuS2;
using PhotonKarakterVeskuS3 = VeskuS3;

class PhotonKarakterAyahBoranS1 : public AyahBoranS1 {
 public:
  PhotonKarakterAyahBoranS1() { guarded = false; }
};

class PhotonKarakterKuswetS3 : public Targeting<KuswetS3> {
 public:
  PhotonKarakterKuswetS3() { guarded = false; }
};

using PhotonKarakterVaktaS2 = Targeting<VaktaS2>;

// Travels as skill 1's call, and skill 1 as this one's.
class PhotonKarakterTasroS2 : public TasroS2 {
 public:
  PhotonKarakterTasroS2() { action = Action::S1; }
};

// His doubles come one after the other, at one point.
class PhotonKarakterTasroS3 : public TasroDoubles {
 public:
  Ref<Object> t4Spawn;
  int jumlahSpawn = 2;
  float jedaSpawn = 0.8f;

  PhotonKarakterTasroS3() { cd = 10; }

 private:
  void Place() override { Run(SpawnDenganJeda()); }

  Routine SpawnDenganJeda() {
    for (int i = 0; i < jumlahSpawn; ++i) {
      Put(duplikatPrefab, t4Spawn->Position());
      co_await Seconds(jedaSpawn);
    }
  }
};

class IblisTasroPhoton : public IblisTasro {
 public:
  std::string targetTim;

 private:
  std::string_view TargetTag() const override { return targetTim; }
};

}  // namespace game
