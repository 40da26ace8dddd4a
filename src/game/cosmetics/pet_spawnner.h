#pragma once

#include "game/fighter/fighter.h"

namespace game {

// Brings the pet in use along with its fighter.
class PetSpawnner : public FighterPart {
 public:
  // By pet index. Each has a `PetMove` and a `PetSkin`.
  std::vector<Template> prbPet;

  void OnStart() override;

 protected:
  // Does nothing when there is no such pet or skin.
  void SpawnPet(int pilihan, int skinPet);

 private:
  // How the player's choice reaches `SpawnPet`.
  virtual void Kirim(int pilihan, int skinPet) { SpawnPet(pilihan, skinPet); }
};

}  // namespace game
