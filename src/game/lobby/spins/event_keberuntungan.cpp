/*
 * Gives two slot machines their prices, prize lists and losing reels, while the base class pays,
 * draws, saves and animates. At each press the base first calls DaftarHadiah and then, if the draw
 * is lost, HasilMeleset with the indices of the prizes that may come up. Those indices point into
 * the list just built, so its order has to hold for the whole spin.
 */
#include "game/lobby/spins/event_keberuntungan.h"

#include "game/lobby/shops/shop_karakter_skin.h"

namespace game {

EventKeberuntunganSpinEmoji::EventKeberuntunganSpinEmoji()
    : MesinSpin({.harga = 1,
                 .peluangTerendah = 0.05f,
                 .peluangTertinggi = 0.7f,
                 .putarSemuaHadiah = false,
                 .bunyiTiapSlot = true,
                 .bunyiTombolDulu = false,
                 .hentikanBunyiMesin = true,
                 .pesanMenang = "<color=yellow>Selamat! Kamu menang!</size></color>"}) {}

void EventKeberuntunganSpinEmoji::UpdateJumlahDiamondMerah() {
  JumlahDiamondMerah->text = std::to_string(Wallet(prefs()).Balance(Currency::DiamondMerah));
}

std::vector<MesinSpin::Hadiah> EventKeberuntunganSpinEmoji::DaftarHadiah() const {
  std::vector<Hadiah> daftar;
  // One index picks both the picture and the saved key. Reordering itemSprites alone would show
  // one emoji and unlock another.
  for (int i = 0; i < std::ssize(itemSprites); ++i) {
    daftar.push_back({itemSprites[i], keys::Emoji(i)});
  }
  return daftar;
}

// Three or four alike from the left, and a last reel that differs if anything can.
MesinSpin::Hasil EventKeberuntunganSpinEmoji::HasilMeleset(const std::vector<int>& pilihan) const {
  Hasil hasil;
  // A pick of 2 gives 2 2 2 2 2; redrawing the fourth reel and then the last may leave 2 2 2 7 4.
  // With a single candidate the loop is skipped and all five stay alike, which the base counts as
  // a win.
  hasil.fill(random().Pick(pilihan));
  if (random().Index(2) == 0) hasil[3] = random().Pick(pilihan);
  while (pilihan.size() > 1 && hasil.back() == hasil.front()) hasil.back() = random().Pick(pilihan);
  return hasil;
}

EventKeberuntunganSpinSkinkarakter::EventKeberuntunganSpinSkinkarakter()
    : MesinSpin(
          {.harga = 5,
           .peluangTerendah = 0.1f,
           .peluangTertinggi = 0.6f,
           .putarSemuaHadiah = true,
           .bunyiTiapSlot = false,
           .bunyiTombolDulu = true,
           .hentikanBunyiMesin = false,
           .pesanMenang = "<color=yellow>Selamat! Kamu mendapatkan skin baru!</size></color>"}) {}

std::vector<MesinSpin::Hadiah> EventKeberuntunganSpinSkinkarakter::DaftarHadiah() const {
  const auto& daftarKarakter = scene().Instance<ShopKarakterSkin>()->daftarKarakter;
  std::vector<Hadiah> daftar;
  for (int k = 0; k < std::ssize(daftarKarakter); ++k) {
    const auto& daftarSkin = daftarKarakter[k].daftarSkin;
    // Skins are laid end to end: if the first character has three, the second one's first skin is
    // prize 3. The key keeps k and s, so nobody has to work back from the flat index.
    for (int s = 0; s < std::ssize(daftarSkin); ++s) {
      daftar.push_back({daftarSkin[s].spriteSkin + "/portrait", keys::BeliSkin(k, s)});
    }
  }
  return daftar;
}

MesinSpin::Hasil EventKeberuntunganSpinSkinkarakter::HasilMeleset(
    const std::vector<int>& pilihan) const {
  Hasil hasil;
  // Reels are drawn independently, so five alike can still turn up and win.
  for (int& slot : hasil) slot = random().Pick(pilihan);
  return hasil;
}

}  // namespace game
