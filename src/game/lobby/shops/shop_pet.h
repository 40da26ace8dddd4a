#pragma once

#include "game/lobby/shops/item_shop.h"

namespace game {

// Its rows also have a "ButtonRefresh" that leads to the skins; only the pet in use shows it.
class ShopPet : public ItemShop {
 public:
  std::vector<std::string> petThumbnails;
  std::array<int, 10> hargaPet{65, 60, 60, 65, 75, 62, 72, 63, 72, 80};

  ShopPet() : ItemShop({"Berhasil membeli pet!", "Pet dipilih!"}) {}

  void OnStart() override { TampilkanShop(); }

 private:
  void AddRows() override;
};

struct PetSkinThumbnails {
  // The first skin comes with the pet.
  std::array<std::string, 3> thumbnails;
};

// The skins of the pet in use.
class ShopPetSkin : public ItemShop {
 public:
  std::vector<PetSkinThumbnails> daftarThumbnailPerPet;
  std::array<int, 2> hargaSkinPet{50, 60};

  ShopPetSkin() : ItemShop({"Berhasil membeli skin pet!", "Skin dipilih!"}) {}

  void ButtonRefresh() { TampilkanShop(); }

 private:
  void AddRows() override;
};

}  // namespace game
