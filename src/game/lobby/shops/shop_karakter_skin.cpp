/*
 * Lets the player browse, buy and put in use the looks of the fighter that ShopKarakter shows.
 * Refresh takes over the fighter and starts from its stored look, GantiSkin moves through the
 * list, and TampilkanSkin redraws the price, button, portrait and preview. Index -1 stands for the
 * default look, which is not in the skin list and counts as owned.
 */
#include "game/lobby/shops/shop_karakter_skin.h"

#include "engine/animation/rig.h"
#include "game/lobby/shops/shop.h"
#include "game/lobby/shops/shop_karakter.h"

namespace game {

void ShopKarakterSkin::OnCreate() {
  scene().ClaimInstance(*this);
  btnNextSkin->clicked.Connect(*this, [this] { GantiSkin(1); });
  btnPrevSkin->clicked.Connect(*this, [this] { GantiSkin(-1); });
  btnAksiSkin->clicked.Connect(*this, [this] { AksiTombol(); });
}

void ShopKarakterSkin::Refresh() {
  panelPesan.Hide();
  indexKarakter = scene().Instance<ShopKarakter>()->pilihanKarakter;
  const int jumlahSkin = std::ssize(DaftarSkin());
  // Limits a stored index to the skins that exist: 5 with three skins becomes 2. With no skins
  // both bounds are -1, so the default look is chosen.
  indexSkin =
      std::clamp(keys::SkinAktif(indexKarakter).Read(prefs()), kDefaultLook, jumlahSkin - 1);
  btnNextSkin->SetInteractable(jumlahSkin > 0);
  btnPrevSkin->SetInteractable(jumlahSkin > 0);
  TampilkanSkin();
}

bool ShopKarakterSkin::skinSudahDibeli() const {
  return indexSkin == kDefaultLook || keys::BeliSkin(indexKarakter, indexSkin).IsOn(prefs());
}

void ShopKarakterSkin::TampilkanSkin() {
  const bool digunakan = keys::SkinAktif(indexKarakter).Read(prefs()) == indexSkin;
  // The default look must be handled before the list is read, as -1 is no valid index into it.
  if (indexSkin == kDefaultLook) {
    ShowStatus(*textHargaSkin, "-");
    textBtnAksiSkin->text = digunakan ? "Digunakan" : "Gunakan Default";
    GantiSpriteSkin(daftarSpriteDefaultKarakter[indexKarakter]);
    return;
  }
  const Skin& skin = DaftarSkin()[indexSkin];
  if (skinSudahDibeli()) {
    ShowStatus(*textHargaSkin, "Telah dibeli");
    textBtnAksiSkin->text = digunakan ? "Digunakan" : "Gunakan";
  } else {
    ShowPrice(*textHargaSkin, fmt::format("{} Diamond", skin.hargaDiamond));
    textBtnAksiSkin->text = "Beli";
  }
  GantiSpriteSkin(skin.spriteSkin);
}

// Wraps around through the default look. With three skins, going on from 2 gives -1, and going
// back from -1 gives 2.
void ShopKarakterSkin::GantiSkin(int arah) {
  const int terakhir = std::ssize(DaftarSkin()) - 1;
  indexSkin += arah;
  if (indexSkin < kDefaultLook) indexSkin = terakhir;
  if (indexSkin > terakhir) indexSkin = kDefaultLook;
  TampilkanSkin();
}

void ShopKarakterSkin::GantiSpriteSkin(const std::string& spriteBaru) {
  // Set before the check for a preview, so a fighter without one still gets its portrait.
  potretSkin->sprite = spriteBaru + "/portrait";
  ShopKarakter& shop = *scene().Instance<ShopKarakter>();
  if (!shop.savePrbKarakter) return;
  shop.MainkanEmote();
  if (Rig* figur = shop.savePrbKarakter->FindBeneath<Rig>()) figur->sheet = spriteBaru;
}

void ShopKarakterSkin::AksiTombol() { skinSudahDibeli() ? GunakanSkin() : BeliSkin(); }

void ShopKarakterSkin::GunakanSkin() {
  PutInUse(*this, keys::SkinAktif(indexKarakter), indexSkin);
  panelPesan.ShowFor(kShopMessageSeconds,
                     indexSkin == kDefaultLook ? "Default skin digunakan!" : "Skin digunakan!");
  TampilkanSkin();
}

void ShopKarakterSkin::BeliSkin() {
  if (BuyForDiamonds(*this, DaftarSkin()[indexSkin].hargaDiamond,
                     keys::BeliSkin(indexKarakter, indexSkin), panelPesan,
                     "Skin berhasil dibeli!")) {
    // Buying does not put the skin in use; the redraw only turns the button into "Gunakan". A full
    // Refresh here would hide the success message and jump back to the stored look.
    TampilkanSkin();
  }
}

}  // namespace game
