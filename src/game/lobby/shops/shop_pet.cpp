/*
 * Lists the wares of two shops, the pets and the skins of the pet in use, and leaves buying and
 * choosing to ItemShop.
 */
#include "game/lobby/shops/shop_pet.h"

namespace game {

void ShopPet::AddRows() {
  for (int pet = 0; pet < std::ssize(petThumbnails); ++pet) {
    Object& row =
        AddRow({petThumbnails[pet], hargaPet.at(pet), keys::Pet(pet)}, keys::kPetDipilih, pet);
    // Ownership is checked too, because the stored choice alone does not prove that the pet was
    // bought.
    const bool aktif = keys::Pet(pet).IsOn(prefs()) && keys::kPetDipilih.Read(prefs()) == pet;
    row.FindChild("ButtonRefresh")->SetActive(aktif);
  }
}

void ShopPetSkin::AddRows() {
  const int pet = keys::kPetDipilih.Read(prefs());
  // Without a valid pet in use the list stays empty.
  if (!IsIndexOf(daftarThumbnailPerPet, pet)) return;
  const auto& thumbnails = daftarThumbnailPerPet[pet].thumbnails;
  for (int skin = 0; skin < std::ssize(thumbnails); ++skin) {
    // Prices start at the second skin, so skin 1 costs hargaSkinPet[0], which is 50 by default.
    const int harga = skin == 0 ? 0 : hargaSkinPet[skin - 1];
    AddRow({thumbnails[skin], harga, keys::SkinPet(pet, skin)}, keys::SkinPetAktif(pet), skin);
  }
}

}  // namespace game
