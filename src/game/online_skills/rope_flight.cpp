/*
 * Sends the owner's stick, rope ends and cancelling as calls, and flies the rope from the handlers
 * set in OnStart. OnStick compares with arah and joyOn, which only those handlers write.
 */
#include "game/online_skills/rope_flight.h"

#include "game/online/photon_fighter.h"

namespace game {

void PhotonKarakterUlpoS2::OnStart() {
  OnlineFighter(*this).ShareEnemyTag(calls::kKirim2);
  NetworkView& view = ViewOf(*this);
  view.On(calls::kDataArah, *this, [this](Vec2 tilt) { arah = tilt; });
  // Leaving the centre allows one rope and returning withdraws it; TambahkanTali runs for the
  // first end point after a push, and further ones are dropped.
  view.On(calls::kDataJoy, *this, [this](bool on) { joyOn = ropeDue_ = on; });
  view.On(calls::kKirimTitikTujuan, *this, [this](Vec2 titikTujuan) {
    if (std::exchange(ropeDue_, false)) TambahkanTali(titikTujuan);
  });
  view.On(calls::kMatikanSemuaSkill, *this, [this] { MatikanSemuaSkill(); });
  // A copy is also drawn after its owner, who may have left the rope before the call arrived.
  if (!OwnsHud()) longestRope = 4;
  UlpoS2::OnStart();
}

void PhotonKarakterUlpoS2::OnStick(Vec2 tilt) {
  if (Distance(tilt, arah) < 1e-5f) return;
  ViewOf(*this).Send(calls::kDataArah, tilt);
  const bool on = tilt != Vec2{};
  if (on != joyOn) ViewOf(*this).Send(calls::kDataJoy, on);
}

void PhotonKarakterUlpoS2::OnShoot(Vec2 ujung) {
  ViewOf(*this).Send(calls::kKirimTitikTujuan, ujung);
}

void PhotonKarakterUlpoS2::OnCancel() { ViewOf(*this).Send(calls::kMatikanSemuaSkill); }

}  // namespace game
