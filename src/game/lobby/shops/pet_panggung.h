#pragma once

#include "game/lobby/shops/shop_pet.h"

namespace game {

// Shows the pet in use, in its skin, on the lobby's podium.
class PetPanggung : public Component {
 public:
  std::vector<PetSkinThumbnails> daftarThumbnailPerPet;
  // Holds the pet's image and its shadow.
  Ref<Object> tempatPet;
  Ref<Image> imagePet;

  void OnFrameEnd(float) override {
    const int pet = keys::kPetDipilih.Read(prefs());
    tempatPet->SetActive(IsIndexOf(daftarThumbnailPerPet, pet));
    if (!tempatPet->IsSwitchedOn()) return;
    const auto& skins = daftarThumbnailPerPet[pet].thumbnails;
    const int skin = keys::SkinPetAktif(pet).Read(prefs());
    imagePet->sprite = skins[IsIndexOf(skins, skin) ? skin : 0];
  }
};

}  // namespace game
