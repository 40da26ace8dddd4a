#pragma once

#include "game/lobby/shops/item_shop.h"

namespace game {

class ShopEmoji : public ItemShop {
 public:
  std::vector<std::string> emojiThumbnails;

  ShopEmoji() : ItemShop({.dibeli = "Berhasil membeli emoji!"}) {}

  // Each time the shop is opened, for the spin may have given an emoji since.
  using ItemShop::TampilkanShop;

 private:
  static int hargaEmoji(int emoji) { return emoji < 20 ? 22 : emoji < 40 ? 35 : 47; }

  void AddRows() override {
    for (int i = 0; i < std::ssize(emojiThumbnails); ++i) {
      AddRow({emojiThumbnails[i], hargaEmoji(i), keys::Emoji(i)});
    }
  }
};

}  // namespace game
