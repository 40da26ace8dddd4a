#pragma once

#include "game/skills/skill.h"

namespace game {

// The first press leaves shadows; each later one jumps to one of them, chosen at random. The
// countdown starts when the last is used.
class KuswetS2 : public Skill {
 public:
  Template bayanganPrefab;
  // Empty slots are skipped.
  std::vector<Ref<Object>> spawnPoints;
  // No shadow is left, or jumped to, outside this band.
  float minX = 0;
  float maxX = 0;
  Template efekTeleport;

  KuswetS2() : Skill(Slot::S2) {}

  void EksekusiSkill() override;

  void OnDestroy() override { HancurkanSemuaBayangan(); }

 private:
  bool IsInBand(const Object& place) const;
  void SpawnBayangan();
  void TeleportKeBayangan();
  void HancurkanSemuaBayangan();

  std::vector<Ref<Object>> bayanganList;
};

}  // namespace game
