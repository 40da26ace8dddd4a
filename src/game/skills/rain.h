#pragma once

#include "engine/physics/collider.h"
#include "game/skills/skill.h"

// Things that rain down from an area, one by one. Each lives for three seconds.
namespace game {

// On a rain's area, a child of the fighter. Keeps it above the nearest enemy, or else the fighter.
class AboveEnemy : public Component {
 public:
  float height = 0;
  // To either side of the arena's middle.
  float farthestX = 0;

  void OnFrame(float) override;
};

class BukKerintiS3 : public Skill {
 public:
  std::vector<Template> prbDonat;
  Ref<Collider> t4Spawn;
  int jumlahSpawn = 50;

  BukKerintiS3() : Skill(Slot::S3) {}

  void EksekusiSkill() override;
};

// Beside his ultimate: meatballs from the top edge of the area, after a second.
class KangMorgilUltimate : public FighterPart {
 public:
  std::vector<Template> objPrbBaksoRaksasa;
  Ref<Collider> areaSpawnBakso;

  void OnStart() override;

 private:
  void SpawnBaksoDariLangit();
};

// Beside his ultimate: mangoes from wherever the area is at each turn.
class PakTirupUltimatespawnMangga : public FighterPart {
 public:
  Template prefabMangga;
  int jumlah = 50;
  Ref<Collider> areaSpawn;
  float delayPerSpawn = 0.1f;

  void SpawnMangga();

  void OnStart() override;
};

}  // namespace game
