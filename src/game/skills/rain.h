#pragma once

#include "game/skills/skill.h"

// Things that rain down from an area, one by one. Each lives for three seconds.
namespace game {

// A box above the fighter's nearest enemy, or above the fighter when there is none.
class RainArea : public FighterPart {
 public:
  Vec2 size;
  // Of its centre: the height, and how far to either side of the arena's middle it may be.
  float height = 0;
  float farthestX = 0;

  Rect Bounds() const;
};

class BukKerintiS3 : public Skill {
 public:
  std::vector<Template> prbDonat;
  Ref<RainArea> t4Spawn;
  int jumlahSpawn = 50;

  BukKerintiS3() : Skill(Slot::S3) {}

  void EksekusiSkill() override;

 private:
  void SpawnDonatDiArea();
};

// Beside his ultimate: meatballs from the top edge of the area, after a second.
class KangMorgilUltimate : public FighterPart {
 public:
  std::vector<Template> objPrbBaksoRaksasa;
  Ref<RainArea> areaSpawnBakso;

  void OnStart() override;

 private:
  void SpawnBaksoDariLangit();
};

// Beside his ultimate: mangoes from wherever the area is at each turn.
class PakTirupUltimatespawnMangga : public FighterPart {
 public:
  Template prefabMangga;
  int jumlah = 50;
  Ref<RainArea> areaSpawn;
  float delayPerSpawn = 0.1f;

  void SpawnMangga();

  void OnStart() override;

 private:
  void SpawnManggaBertahap();
  // Where the area is now.
  Vec2 GetRandomPositionInArea();
};

}  // namespace game
