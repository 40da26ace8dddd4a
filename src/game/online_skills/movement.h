#pragma once

#include "game/online_skills/targeting.h"
#include "game/skills/boran.h"
#include "game/skills/dash.h"
#include "game/skills/handling.h"
#include "game/skills/leap.h"
#include "game/skills/shadow_clones.h"
#include "game/skills/teleport.h"
#include "game/skills/vanish.h"

// The online forms of the skills that act on their own fighter.
namespace game {

// Lit by touching the enemy itself, and lands on it. The other copies follow by the stream.
class PhotonKarakterBoranS3 : public Targeting<BoranS3> {
 public:
  void EksekusiSkill() override {
    Skill::EksekusiSkill();
    if (OwnsHud() && touched_) PlaceClear(object(), touched_->Position());
  }

 private:
  bool Qualifies(const Object& touched) const override { return IsEnemy(touched); }
};

class PhotonKarakterPirsaS3 : public Targeting<PirsaS3> {
 public:
  void EksekusiSkill() override {
    LockEveryEnemy(1);
    PirsaS3::EksekusiSkill();
  }
};

class PhotonKarakterHajiJambolS2 : public Targeting<HajiJambolS2> {
 public:
  PhotonKarakterHajiJambolS2() {
    holdSeconds = 0;
    warnsWithoutBody = false;
  }
};

using PhotonKarakterHajiJambolS3 = Targeting<HajiJambolS3>;
using PhotonKarakterUlpoS3 = Targeting<UlpoS3>;

// Every copy plays these just as they are played offline.
using PhotonKarakterAyahBoranS2 = AyahBoranS2;
using PhotonKarakterGosliS2 = GosliS2;
using PhotonKarakterKohLintukS1 = KohLintukS1;
using PhotonKarakterKuswetS2 = KuswetS2;

}  // namespace game
