/*
 * Handles the ads around the end of a match. The way back to the lobby passes through an ad once
 * the saved count of play time has reached its limit, and the doubling offer shows one on request.
 * TimerJlanInSceneLain raises that count, and both ads set it back to zero.
 */
#include "game/lobby/ads/iklan_button.h"

#include "game/common/keys.h"
#include "game/common/scene_names.h"

namespace game {

namespace {

// In seconds of play.
constexpr float kIklanJatuhTempo = 180;
// Above kIklanJatuhTempo, so the ad falls due before the counting and its writes to the save stop.
constexpr float kBatasHitungan = 200;

}  // namespace

void IklanButton::ButtonPlayIklan() {
  // Without this test for a ready ad, Tayangkan would do nothing and the player would stay on this
  // screen.
  if (keys::kCdIklanBerjalan.Read(prefs()) < kIklanJatuhTempo || !BisaTampil()) {
    return game().LoadScene(scenes::kLobby);
  }
  Tayangkan([this] {
    keys::kCdIklanBerjalan.Write(prefs(), 0);
    game().LoadScene(scenes::kLobby);
  });
}

void IklanButton::ButtonKali2hadiah(std::string_view status) {
  if (sudahDigandakan_ || (status != "win" && status != "lose")) return;
  const Hadiah hadiah = HadiahDuel(status == "win" ? Hasil::Winner : Hasil::Defeat);
  Tayangkan([=, this] {
    // Set once the ad was watched, not on the tap, so an ad left early can be tried again.
    sudahDigandakan_ = true;
    // At once, or a quick tap on the way back would meet a second ad.
    keys::kCdIklanBerjalan.Write(prefs(), 0);
    BayarSetelah(1, [=, this] { KirimHadiah(hadiah); });
  });
}

void IklanButton::KirimHadiah(Hadiah hadiah) {
  keys::kCdIklanBerjalan.Write(prefs(), 0);
  Bayar(prefs(), hadiah);
  for (Object* menu : {menuIklan01, menuIklan02}) {
    if (menu) menu->SetActive(false);
  }
  for (Object* ganda : {objGandaHadiah1, objGandaHadiah2}) {
    if (ganda) ganda->SetActive(true);
  }
}

void TimerJlanInSceneLain::OnFrame(float dt) {
  const float cdIklanUtama = std::max(keys::kCdIklanBerjalan.Read(prefs()), 0.f);
  if (cdIklanUtama < kBatasHitungan) keys::kCdIklanBerjalan.Write(prefs(), cdIklanUtama + dt);
}

}  // namespace game
