#pragma once

#include "game/common/layers.h"
#include "game/skills/placing.h"

// What Tasro calls up: his demon, a rock and his doubles.
namespace game {

// Swoops at the one enemy that it finds at its start. Once close it stops steering, so it flies
// past and comes round again.
class IblisTasro : public Component {
 public:
  static constexpr const char* kAttack = "attack";

  float kecepatanGerak = 15;
  float jarakSerang = 10;
  Ref<Animator> anim;
  Ref<Object> target;

  void OnStart() override;
  void OnPhysicsStep() override;

 protected:
  virtual std::string_view TargetTag() const { return tags::kEnemy; }
};

// Drops a rock, for which the demon is gone five seconds. The demon comes and goes with Tasro.
class TasroS2 : public PlacingSkill {
 public:
  Template objBatu;
  Ref<Object> t4SpawnBatu;
  Template prbIblis;
  // Wherever the demon appears or vanishes.
  Template efekIblis;
  Ref<Object> objIblis;

  TasroS2() : PlacingSkill(Slot::S2, 0.6f, 5) { placesFirst = true; }

  void EksekusiSkill() override;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void Place() override { Put(objBatu, t4SpawnBatu->Position()); }
  Routine PanggilIblis();
  Routine DelayAktifkanIblis();
  void ShowIblis(bool shown);
};

// What the doubles of a duel and of a room share.
class TasroDoubles : public PlacingSkill {
 public:
  Template duplikatPrefab;

 protected:
  TasroDoubles() : PlacingSkill(Slot::S3, 0, 6) { guarded = true; }

 private:
  Routine Cooldown() override;
};

class TasroS3 : public TasroDoubles {
 public:
  Ref<Object> posisiSpawnKiri;
  Ref<Object> posisiSpawnKanan;

 private:
  void Place() override;
};

}  // namespace game
