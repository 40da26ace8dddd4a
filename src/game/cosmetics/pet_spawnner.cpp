/*
 * On the fighter that owns the HUD, reads the chosen pet and its skin from the save and hands them
 * to Kirim, which leads to SpawnPet.
 */
#include "game/cosmetics/pet_spawnner.h"

#include "game/common/keys.h"
#include "game/cosmetics/pet.h"

namespace game {

namespace {

bool IsSkin(int skin) { return skin >= 0 && skin < PetSkin::kJumlahSkin; }

}  // namespace

void PetSpawnner::OnStart() {
  if (!OwnsHud()) return;
  const int pilihanPet = keys::kPetDipilih.Read(prefs());
  if (!IsIndexOf(prbPet, pilihanPet)) return;
  const int skin = keys::SkinPetAktif(pilihanPet).Read(prefs());
  // A stored skin outside 0 to 2 becomes 0, since SpawnPet would refuse it and bring no pet.
  Kirim(pilihanPet, IsSkin(skin) ? skin : 0);
}

void PetSpawnner::SpawnPet(int pilihan, int skinPet) {
  if (!IsIndexOf(prbPet, pilihan) || !IsSkin(skinPet)) return;
  Object& pet = scene().Spawn(prbPet[pilihan], object().Position());
  pet.Get<PetMove>().target = object();
  pet.Get<PetSkin>().skinPet = skinPet;
}

}  // namespace game
