/*
 * Runs a carousel of fighters with a live preview, and lets the player buy the one on show or put
 * it in use. Actions end in Refresh, which rebuilds the preview, has ShopKarakterSkin dress it,
 * and resets the panels and the button text. Buying takes two steps: AksiKarakter notes the
 * fighter and opens the confirmation panel, then Beli charges the chosen currency.
 */
#include "game/lobby/shops/shop_karakter.h"

#include "game/common/roster.h"
#include "game/lobby/shops/shop.h"
#include "game/lobby/shops/shop_karakter_skin.h"

namespace game {

namespace {

Routine Emote(Animator& preview) {
  preview.SetBool("emote 1", true);
  co_await Seconds(2);
  preview.SetBool("emote 1", false);
}

}  // namespace

void ShopKarakter::OnCreate() {
  // Claimed on creation, because ShopKarakterSkin looks this instance up in its own OnStart.
  scene().ClaimInstance(*this);
  btnPakaiCoin->clicked.Connect(*this, [this] { BeliDenganCoin(); });
  btnPakaiDiamond->clicked.Connect(*this, [this] { BeliDenganDiamond(); });
  btnGeserkanan->clicked.Connect(*this, [this] { Refresh('+'); });
  btnGeserKiri->clicked.Connect(*this, [this] { Refresh('-'); });
  btnKarakter->clicked.Connect(*this, [this] { AksiKarakter(pilihanKarakter); });
}

void ShopKarakter::ButtonOnPanelShopKarakter() { Refresh('0'); }

// The carousel stops at both ends: '-' on fighter 0 and '+' on the last one leave the choice alone
// but still redraw. The new index and preview must be in place before the skin shop refreshes,
// since it reads both.
void ShopKarakter::Refresh(char operasi) {
  if (operasi == '-' && pilihanKarakter > 0) --pilihanKarakter;
  if (operasi == '+' && pilihanKarakter < kRosterSize - 1) ++pilihanKarakter;

  if (savePrbKarakter) savePrbKarakter->Destroy();
  // A fighter without a prefab simply has no preview, which is why MainkanEmote tests for one.
  if (IsIndexOf(prbKarakter, pilihanKarakter)) {
    savePrbKarakter = t4Spawn->Spawn(prbKarakter[pilihanKarakter]);
  }
  // Dresses the new preview, which answers with its emote.
  scene().Instance<ShopKarakterSkin>()->Refresh();

  objPanelPesan.Hide();
  panelKonfirmasiPembayaran->SetActive(false);
  textNamaKarakter->text = kRoster[pilihanKarakter].name;
  std::string& aksi = LabelOf(*btnKarakter).text;
  if (!keys::KarakterTelahBeli(pilihanKarakter).IsOn(prefs())) {
    aksi = fmt::format("{} Coin", hargaCoin);
  } else {
    aksi = keys::kKarakterAktif.Read(prefs()) == pilihanKarakter ? "Digunakan" : "Gunakan";
  }
  ditampilkan.Emit(pilihanKarakter);
}

void ShopKarakter::MainkanEmote() {
  Animator* animator = savePrbKarakter ? savePrbKarakter->Find<Animator>() : nullptr;
  // The routine runs on the animator itself and not on the shop, as a refresh may replace the
  // preview within its two seconds.
  if (animator) animator->Run(Emote(*animator));
}

void ShopKarakter::AksiKarakter(int pilihan) {
  if (keys::KarakterTelahBeli(pilihan).Read(prefs()) != 0) {
    PutInUse(*this, keys::kKarakterAktif, pilihan);
    Refresh('0');
    // Shown after Refresh, which hides the message panel and would take this text away at once.
    TampilkanPesan(fmt::format("Karakter {} sekarang digunakan!", kRoster[pilihan].name));
    return;
  }
  indexKarakterDipilih = pilihan;
  panelKonfirmasiPembayaran->SetActive(true);
  LabelOf(*btnPakaiCoin).text = std::to_string(hargaCoin);
  LabelOf(*btnPakaiDiamond).text = std::to_string(hargaDiamond);
}

void ShopKarakter::BeliDenganCoin() { Beli(Currency::Coin, hargaCoin, "Coin"); }

void ShopKarakter::BeliDenganDiamond() { Beli(Currency::Diamond, hargaDiamond, "Diamond"); }

void ShopKarakter::Beli(Currency currency, int harga, std::string_view metode) {
  // A completed purchase resets the index to -1, so another press on a pay button charges nothing
  // until a fighter is chosen again.
  if (indexKarakterDipilih == -1) return;
  if (Pay(*this, currency, harga)) {
    BerhasilBeliKarakter(metode);
  } else {
    TampilkanPesan(currency == Currency::Coin ? "Koin tidak cukup!" : "Diamond tidak cukup!");
  }
  // After a purchase Refresh has already closed the panel; this closes it after a refusal too.
  panelKonfirmasiPembayaran->SetActive(false);
}

void ShopKarakter::BerhasilBeliKarakter(std::string_view metode) {
  // Clears the pending fighter but keeps its index, which the ownership key and the message still
  // need. The save below also covers the payment, which Pay leaves unsaved.
  const int karakter = std::exchange(indexKarakterDipilih, -1);
  keys::KarakterTelahBeli(karakter).Write(prefs(), 1);
  prefs().Save();
  Refresh('0');
  TampilkanPesan(
      fmt::format("Karakter {} berhasil dibeli dengan {}!", kRoster[karakter].name, metode));
}

void ShopKarakter::TampilkanPesan(std::string pesan) {
  objPanelPesan.ShowFor(2.5, std::move(pesan), MessagePanel::EarlierTimer::Runs);
}

}  // namespace game
