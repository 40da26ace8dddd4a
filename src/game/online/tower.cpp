#include "game/online/tower.h"

#include "game/fighter/damage_holder.h"
#include "game/online/photon_fighter.h"

namespace game {

void Tower::OnStart() {
  jumlahDarah = jumlahMaxDarah;
  ViewOf(*this).On(calls::kKirimKuranginDarahTower, *this, &Tower::KirimKuranginDarah);
}

void Tower::OnContactBegin(Object& other) {
  const auto* holder = other.Find<DamageHolder>();
  const auto isTheirPunch = [&](const RosterEntry& fighter) {
    return other.name == HitName(fighter.word, Slot::Pukul, OtherTeam(tim));
  };
  if (holder && std::ranges::any_of(kRoster, isTheirPunch)) KuranginDarah(holder->dmg);
}

void Tower::KuranginDarah(float dmg) { ViewOf(*this).Send(calls::kKirimKuranginDarahTower, dmg); }

void Tower::KirimKuranginDarah(float dmg) {
  if (!PhotonGameplayManager->SpawnKarakterPrefabs->HasStarted()) return;
  jumlahDarah = std::max(jumlahDarah - dmg, 0.f);
  healthBar->UpdateHealthBar(jumlahDarah / jumlahMaxDarah);
  SpawnTextDarah(prbTextDarah, object(), HealthChange::Loss, dmg);
  auto& anim = object().Get<Animator>();
  anim.SetTrigger(parameters::kKenaPukul);
  if (jumlahDarah > 0 || std::exchange(sedangDead, true)) return;

  anim.SetBool(kHancur, true);
  if (!PhotonGameplayManager->Decide()) return;
  PhotonPlayerCameraFollow->objectTargetPlayer = object();
  notifHancur->SetActive(true);
  After(kJedaAkhir, [this] { JedaAkhir(); });
}

}  // namespace game
