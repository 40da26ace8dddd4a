/*
 * Runs the lobby's rewarded ad from one object that outlives its scene. When the lobby loads
 * again, the new object passes its widgets to the surviving one and destroys itself, so the
 * cooldown carries on behind fresh buttons and labels. The cooldown counts in real time.
 */
#include "game/lobby/ads/iklan_lobby.h"

#include "game/common/wallet.h"

namespace game {

IklanAdmobRewardlLobby::IklanAdmobRewardlLobby()
    : SiklusIklan({.jedaTutup = 0.7, .jedaGagal = 1, .pesanGagalLoad = "Gagal load rewarded ad"}) {}

void IklanAdmobRewardlLobby::OnCreate() {
  const bool pertama = scene().ClaimInstance(*this);
  // The first object passes its own widgets to itself, so its button is wired along the same path
  // as a later one's. The argument is a copy, which makes the move in AmbilAlih harmless.
  scene().Instance<IklanAdmobRewardlLobby>()->AmbilAlih(tampilan);
  if (pertama) {
    object().KeepAcrossScenes();
  } else {
    object().Destroy();
  }
}

void IklanAdmobRewardlLobby::AmbilAlih(Tampilan baru) {
  tampilan = std::move(baru);
  // Leaves a single handler on the button, so that one tap asks for one ad.
  tampilan.btnIklanBerhadiah->clicked.DisconnectAll();
  tampilan.btnIklanBerhadiah->clicked.Connect(*this, [this] { PlayIklanBerhadiah(); });
}

void IklanAdmobRewardlLobby::OnFrame(float) {
  // Fractions are cut off: 125.7 seconds show as 02:05, and the last second shows as 00:00 while
  // the ad is still refused.
  const int detik = static_cast<int>(sisaCd());
  SetTextCd(sisaCd() > 0 ? fmt::format("{:02}:{:02}", detik / 60, detik % 60) : "");
}

void IklanAdmobRewardlLobby::TampilkanPanel() {
  const bool siap = sisaCd() <= 0;
  game().speaker().Play(siap ? "sfx/open" : "sfx/deny");
  if (siap) tampilan.panelTontonIklan->SetActive(true);
}

void IklanAdmobRewardlLobby::PlayIklanBerhadiah() {
  if (sisaCd() > 0) return;
  Tayangkan([this] {
    MulaiCdIklan();
    // Goes through BayarSetelah even without a delay, because the save and the reward sound follow
    // from there.
    BayarSetelah(0, [this] { BeriHadiah(); });
  });
}

void IklanAdmobRewardlLobby::BeriHadiah() {
  if (tampilan.panelTontonIklan) tampilan.panelTontonIklan->SetActive(false);
  Wallet wallet(prefs());
  wallet.Credit(Currency::Coin, kCoin);
  wallet.Credit(Currency::Diamond, kDiamond);
  tampilan.panelPesanSelamat.Show(
      fmt::format("Selamat! Kamu mendapatkan {} koin dan {} diamond.", kCoin, kDiamond));
}

void IklanAdmobRewardlLobby::MulaiCdIklan() {
  akhirCd_ = game().clock().realNow() + ToTicks(cdIklan);
}

double IklanAdmobRewardlLobby::sisaCd() const {
  return ToSeconds(akhirCd_ - game().clock().realNow());
}

void IklanAdmobRewardlLobby::SetTextCd(const std::string& teks) {
  for (Label* label : tampilan.txtCdIklan) {
    if (label) label->text = teks;
  }
  // The backdrop follows the text: an empty string hides it.
  if (tampilan.latarCd) tampilan.latarCd->SetActive(!teks.empty());
}

}  // namespace game
