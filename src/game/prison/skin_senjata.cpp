/*
 * Sells and equips weapon skins, with the saved prefs as the only record of what is owned and
 * worn. Each weapon's list is rebuilt from those prefs, and a row's button leads to PilihSkin and
 * then to another rebuild. After a change a signal is emitted, and a separate component can put
 * the saved skin on a sprite.
 */
#include "game/prison/skin_senjata.h"

#include "game/common/keys.h"
#include "game/common/wallet.h"

namespace game {

void SistemSkinSenjata::OnStart() {
  for (int id = 0; id < std::ssize(refresh); ++id) {
    refresh[id]->clicked.Connect(*this, [this, id] { RefreshTampilanSenjata(id); });
  }
  RefreshSemua();
}

void SistemSkinSenjata::RefreshSemua() {
  for (int id = 0; id < std::ssize(semuaSenjata); ++id) RefreshTampilanSenjata(id);
}

void SistemSkinSenjata::RefreshTampilanSenjata(int idSenjata) {
  const auto& [nama, daftarSkin] = semuaSenjata[idSenjata];
  const int aktif = keys::SkinSenjataAktif(nama).Read(prefs());
  Object& daftar = *parentUI[idSenjata];
  const std::vector<Object*> rows = daftar.Children();

  for (int skin = 0; skin < std::ssize(daftarSkin); ++skin) {
    // Existing rows are reused and only missing ones are spawned: with three skins and one row,
    // two are added. A second refresh therefore adds none.
    Object& row = IsIndexOf(rows, skin) ? *rows[skin] : daftar.Spawn(prefabMenuSkin[idSenjata]);
    row.FindChild("img senjata")->Get<Image>().sprite = daftarSkin[skin];
    row.FindChild("tanda dipakai")->SetActive(skin == aktif);

    Object& beli = *row.FindChild("Button buy");
    const bool dimiliki = keys::SkinSenjataTerbeli(nama, skin).IsOn(prefs());
    // The worn skin is tested first, so it reads "Dipakai" whether or not it is marked as bought.
    beli.FindBeneath<Label>()->text = skin == aktif ? "Dipakai"
                                      : dimiliki    ? "Gunakan"
                                                    : fmt::format("Beli ({})", Harga(skin));
    Signal<>& clicked = beli.Get<Button>().clicked;
    // Every refresh connects again. Without this, a row refreshed three times would run PilihSkin
    // three times on one press.
    clicked.DisconnectAll();
    clicked.Connect(*this, [this, idSenjata, skin] {
      PilihSkin(idSenjata, skin);
      RefreshTampilanSenjata(idSenjata);
    });
  }
}

// An owned skin is put on for free; otherwise the price must be spent first. A purchase also
// equips the skin, while too few coins return early and leave the worn skin and the signal alone.
void SistemSkinSenjata::PilihSkin(int idSenjata, int skin) {
  const std::string& nama = semuaSenjata[idSenjata].namaSenjata;
  const keys::Int terbeli = keys::SkinSenjataTerbeli(nama, skin);
  if (terbeli.IsOn(prefs())) {
    TampilkanPesanInfo("Skin berhasil dipakai!", "sfx/pickup");
  } else if (Wallet(prefs()).Spend(Currency::PenjaraCoins, Harga(skin))) {
    terbeli.Write(prefs(), 1);
    TampilkanPesanInfo("Skin berhasil dibeli!", "sfx/buy");
  } else {
    return TampilkanPesanInfo("Koin tidak cukup!", "sfx/deny");
  }
  keys::SkinSenjataAktif(nama).Write(prefs(), skin);
  // Emitted after the write, so a listener that reads the prefs finds the new skin.
  skinDiganti.Emit();
}

void SistemSkinSenjata::TampilkanPesanInfo(std::string pesan, std::string_view suara) {
  menuPesanInfo.ShowFor(3, std::move(pesan), MessagePanel::EarlierTimer::Runs);
  game().speaker().Play(suara);
}

void SistemTampilanSkin::TampilkanSkinAktif() {
  const int skin = keys::SkinSenjataAktif(namaSenjata).Read(prefs());
  // The saved index may not fit this list; the sprite then stays as it was.
  if (!IsIndexOf(daftarSkin, skin)) {
    return log().Warning(fmt::format("Skin index tidak valid untuk senjata {}!", namaSenjata));
  }
  targetSprite->sprite = daftarSkin[skin];
}

}  // namespace game
