#pragma once

#include "game/online/photon_player_move.h"
#include "game/online_skills/targeting.h"
#include "game/skills/boran.h"
#include "game/skills/freeze.h"
#include "game/skills/launch.h"
#include "game/skills/pull.h"
#include "game/skills/radial_kick.h"
#include "game/skills/wrestling.h"

// In a room, the villain's stun becomes a movement lock, whose length each skill states.
namespace game {

class PhotonKarakterBoranS1 : public Targeting<BoranS1> {
 public:
  PhotonKarakterBoranS1() { holdSeconds = 1.5f; }
};

class PhotonKarakterPirsaS1 : public Targeting<PirsaS1> {
 public:
  static constexpr float kLockSeconds = 5;

  // Two who pull one victim from opposite sides would otherwise never be done.
  PhotonKarakterPirsaS1() { longestPull = kLockSeconds; }

  void EksekusiSkill() override {
    LockEveryEnemy(kLockSeconds);
    PirsaS1::EksekusiSkill();
  }
};

class PhotonKarakterPirsaS2 : public Targeting<PirsaS2> {
  void TendangMusuh() override {
    LockEveryEnemy(2);
    PirsaS2::TendangMusuh();
  }
};

class PhotonKarakterHajiJambolS1 : public Targeting<HajiJambolS1> {
 public:
  PhotonKarakterHajiJambolS1() { holdSeconds = 2; }
};

// Tasro's first two skills travel under each other's call.
class PhotonKarakterTasroS1 : public Targeting<TasroS1> {
 public:
  PhotonKarakterTasroS1() {
    holdSeconds = 5;
    action = Action::S2;
  }
};

class PhotonKarakterKohLintukS3 : public Targeting<KohLintukS3> {
 public:
  PhotonKarakterKohLintukS3() { holdSeconds = 0; }
};

class PhotonKarakterSevraS1 : public Targeting<SevraS1> {
 public:
  PhotonKarakterSevraS1() { holdSeconds = 4; }

 private:
  bool* FrozenFlag(Object& musuh) const override {
    return &musuh.Get<PhotonPlayerMove>().sedangDiam;
  }
};

class PhotonKarakterLempurS1 : public Targeting<LempurS1> {
 public:
  PhotonKarakterLempurS1() { holdSeconds = 2.5f; }
};

class PhotonKarakterLempurS2 : public Targeting<LempurS2> {
 public:
  PhotonKarakterLempurS2() {
    holdSeconds = 2.5f;
    countsFromPress = true;
  }
};

class PhotonKarakterLempurS3 : public Targeting<LempurS3> {
 public:
  PhotonKarakterLempurS3() {
    holdSeconds = 3;
    countsFromPress = true;
  }
};

}  // namespace game
