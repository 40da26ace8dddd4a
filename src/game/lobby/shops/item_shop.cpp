/*
 * Draws a shop's rows from the save and handles their buttons. A derived class lists its wares in
 * AddRows, which calls one of the AddRow overloads for each. A purchase or a choice changes the
 * save first and then rebuilds all rows, so no row has to be updated in place.
 */
#include "game/lobby/shops/item_shop.h"

namespace game {

namespace {

Label& HargaOf(const Object& row) { return row.FindChild("harga")->Get<Label>(); }
Button& ButtonOf(const Object& row) { return row.FindChild("btnAksi")->Get<Button>(); }

}  // namespace

void ItemShop::TampilkanShop() {
  parentItem->DestroyChildren();
  AddRows();
}

Object& ItemShop::AddRow(const Item& item) {
  Object& row = parentItem->Spawn(prefabItem);
  row.FindChild("thumbnail")->Get<Image>().sprite = item.thumbnail;
  Button& button = ButtonOf(row);
  if (item.dimiliki.IsOn(prefs())) {
    ShowStatus(HargaOf(row), "Dimiliki");
    button.object().SetActive(false);
    return row;
  }
  ShowPrice(HargaOf(row), std::to_string(item.harga));
  LabelOf(button).text = "Beli";
  // The handler keeps its own copy of the item, because callers pass a temporary that is gone
  // before a click.
  button.clicked.Connect(*this, [this, item] { Beli(item); });
  return row;
}

Object& ItemShop::AddRow(const Item& item, const keys::Int& terpilih, int index) {
  // The simpler overload draws the row first. If the item is not owned, its price and buy button
  // stand. If it is, the button that overload hid is switched on again below, to put the item in
  // use.
  Object& row = AddRow(item);
  if (!item.dimiliki.IsOn(prefs())) return row;
  const bool dipakai = terpilih.Read(prefs()) == index;
  if (dipakai) ShowStatus(HargaOf(row), "Dipakai");
  Button& button = ButtonOf(row);
  button.object().SetActive(true);
  LabelOf(button).text = dipakai ? "Aktif" : "Pakai";
  button.clicked.Connect(*this, [this, terpilih, index] { Pakai(terpilih, index); });
  return row;
}

void ItemShop::Beli(const Item& item) {
  // After a refusal nothing in the save has changed, so the rows stay as they are.
  if (BuyForDiamonds(*this, item.harga, item.dimiliki, panelPesan, pesan_.dibeli)) TampilkanShop();
}

void ItemShop::Pakai(const keys::Int& terpilih, int index) {
  PutInUse(*this, terpilih, index);
  panelPesan.ShowFor(kShopMessageSeconds, pesan_.dipilih);
  TampilkanShop();
}

}  // namespace game
