/*
 * Runs a rewarded ad with a cooldown in game time. A tap shows the ad, watching it to the end
 * starts the cooldown and schedules the payout, and every frame redraws the button and its text
 * from the time left. The base class holds this flow, while the two subclasses supply the text and
 * the reward.
 */
#include "game/lobby/ads/iklan_berhadiah.h"

#include "game/common/wallet.h"

namespace game {

void IklanBerjeda::OnStart() {
  AwalIklanAdmob();
  btnIklanBerhadiah->clicked.Connect(*this, [this] { PlayIklanBerhadiah(); });
  UpdateUI();
}

void IklanBerjeda::PlayIklanBerhadiah() {
  if (sisaCd() > 0) return;
  Tayangkan([this] {
    // The cooldown starts as the ad ends, a second before the payout, so no second ad can start in
    // between.
    akhirCd_ = game().clock().now() + ToTicks(cdIklanBerhadiah);
    BayarSetelah(1, [this] { BeriHadiah(); });
  });
}

int IklanBerjeda::sisaCd() const {
  // With 0.2 seconds left this is still 1, so 0 means that the cooldown is really over.
  return static_cast<int>(std::ceil(std::max(ToSeconds(akhirCd_ - game().clock().now()), 0.0)));
}

void IklanBerjeda::UpdateUI() {
  btnIklanBerhadiah->SetInteractable(sisaCd() == 0);
  txtCd->text = TeksCd(sisaCd());
}

void IklanBerhadiah::BukaPanelPlayIklan() {
  const bool siap = sisaCd() == 0;
  game().speaker().Play(siap ? "sfx/open" : "sfx/deny");
  if (siap) panelPlayIklan->SetActive(true);
}

std::string IklanBerhadiah::TeksCd(int sisa) const {
  return sisa > 0 ? fmt::format("Cooldown: {} detik", sisa) : "";
}

void IklanBerhadiah::BeriHadiah() {
  Wallet(prefs()).Credit(Currency::PenjaraCoins, kPenjaraCoins);
  if (panelPlayIklan) panelPlayIklan->SetActive(false);
  panelPesanSelamat.Show(fmt::format("Selamat! Kamu mendapatkan {} koin.", kPenjaraCoins));
}

std::string IklanBerhadiahDiamondMerah::TeksCd(int sisa) const {
  return sisa > 0 ? std::to_string(sisa) : "tap disini";
}

void IklanBerhadiahDiamondMerah::BeriHadiah() {
  Wallet(prefs()).Credit(Currency::DiamondMerah, 1);
  panelPesanSelamat.Show("Selamat! Kamu mendapatkan 1 diamond merah.");
}

}  // namespace game
