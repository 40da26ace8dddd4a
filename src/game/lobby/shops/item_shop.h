#pragma once

#include "game/lobby/shops/shop.h"

namespace game {

// A shop whose wares are a list of like rows, each bought once for diamonds.
class ItemShop : public Component {
 public:
  // Has the children "thumbnail", "harga" and "btnAksi".
  Template prefabItem;
  Ref<Object> parentItem;
  MessagePanel panelPesan;

 protected:
  struct Item {
    std::string thumbnail;
    int harga;
    keys::Int dimiliki;
  };

  // What a shop says to a purchase and to a choice.
  struct Pesan {
    std::string dibeli;
    std::string dipilih;
  };

  explicit ItemShop(Pesan pesan) : pesan_(std::move(pesan)) {}

  // Draws the rows afresh from the save.
  void TampilkanShop();
  // A row for something that is only owned.
  Object& AddRow(const Item& item);
  // A row for one of several things, of which the key `terpilih` holds the one in use.
  Object& AddRow(const Item& item, const keys::Int& terpilih, int index);

 private:
  virtual void AddRows() = 0;
  void Beli(const Item& item);
  void Pakai(const keys::Int& terpilih, int index);

  Pesan pesan_;
};

}  // namespace game
