/*
 * Carries a coin from the floor to the wallet. The finger or the held broom starts the flight, the
 * coin moves to the counter widget, and on arrival it is credited and destroyed. A coin cut off in
 * flight is credited on destruction or quit instead, and one flag shared by both paths keeps it
 * from being paid twice.
 */
#include "game/prison/coin.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/stage.h"
#include "game/common/wallet.h"

namespace game {

void PenjaraCoins::TambahCoinsPenjara(int jumlah) {
  Wallet(prefs()).Credit(Currency::PenjaraCoins, jumlah);
  prefs().Save();
  anim->SetTrigger("masuk");
  suaraCoin->Play();
}

void PenjaraCoins::OnFrameEnd(float) {
  // Reading the wallet each frame makes spending elsewhere show up here without any signal.
  jumlahCoinsPenjara = Wallet(prefs()).Balance(Currency::PenjaraCoins);
  textjumlahcoin->text = std::to_string(jumlahCoinsPenjara);
}

void Coin::OnStart() {
  if (const auto* manager = scene().Instance<CoinTargetManager>())
    targetCoin = manager->targetCoinUI;
}

void Coin::MulaiMenujuTarget() {
  if (isMovingToTarget || !targetCoin) return;
  isMovingToTarget = true;
  // With simulation off, physics no longer pulls the coin away from the path that OnFrame sets.
  object().Get<Body>().simulated = false;
  areaSentuhan->enabled = false;
}

void Coin::OnContactBegin(Object& other) {
  if (other.tag() == tags::kSapuCoin) MulaiMenujuTarget();
}

void Coin::OnFrame(float dt) {
  if (Ditekan(*areaSentuhan)) MulaiMenujuTarget();
  if (!isMovingToTarget) return;

  // The widget is placed on the screen, so its world position is worked out anew each frame in
  // case the camera has moved.
  const Vec2 tujuan = scene().Instance<Camera>()->ScreenToWorld(ScreenFrame(*targetCoin).origin);
  object().SetPosition(MoveTowards(object().Position(), tujuan, speed * dt));
  if (Distance(object().Position(), tujuan) >= 0.1f) return;
  if (Hitung()) scene().Instance<PenjaraCoins>()->TambahCoinsPenjara(1);
  object().Destroy();
}

// Sets the flag and reports its old state in one go. The Destroy after an arrival leads to
// SimpanYangTerbang, which then gets false and adds nothing.
bool Coin::Hitung() { return !std::exchange(terhitung_, true); }

// The counter may be gone by now, so the coin goes straight into the save.
void Coin::SimpanYangTerbang() {
  if (!isMovingToTarget || !Hitung()) return;
  Wallet(prefs()).Credit(Currency::PenjaraCoins, 1);
  prefs().Save();
}

void SapuCoin::OnStart() {
  posisiAwal_ = object().Position();
  object().SetTag(tags::kUntagged);
}

void SapuCoin::Pegang() {
  object().SetTag(tags::kSapuCoin);
  object().Get<Animator>().SetBool("menyapu", true);
}

void SapuCoin::Lepas(Vec2) {
  object().SetTag(tags::kUntagged);
  object().Get<Animator>().SetBool("menyapu", false);
  KembaliKeAwal();
}

}  // namespace game
