/*
 * Turns enemy punches that touch the tower into damage calls, and takes health off only when such
 * a call arrives and passes Admits. Admits checks the sender, then the damage, then a store of
 * punches kept for each sender, which refills with time. The blow that empties the health starts
 * the fall, and JedaAkhir follows after a delay if Decide allows it.
 */
#include "game/online/tower.h"

#include "game/fighter/damage_holder.h"
#include "game/fighter/hit_table.h"
#include "game/online/photon_fighter.h"
#include "game/online/photon_player_health.h"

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

void Tower::KuranginDarah(float dmg) {
  PhotonGameplayManager->SpawnKarakterPrefabs->link.Sent(game().clock().now());
  ViewOf(*this).Send(calls::kKirimKuranginDarahTower, dmg);
}

void Tower::KirimKuranginDarah(const RoomPlayer& sender, float dmg) {
  SpawnKarakterPrefabs& slots = *PhotonGameplayManager->SpawnKarakterPrefabs;
  // Closes the Sent of KuranginDarah, even for a call that is refused below.
  if (sender.id == game().Use<RoomClient>().LocalId()) slots.link.Returned(game().clock().now());
  if (!slots.HasStarted() || !Admits(sender, dmg)) return;
  jumlahDarah = std::max(jumlahDarah - dmg, 0.f);
  healthBar->UpdateHealthBar(jumlahDarah / jumlahMaxDarah);
  SpawnTextDarah(prbTextDarah, object(), HealthChange::Loss, dmg);
  auto& anim = object().Get<Animator>();
  anim.SetTrigger(parameters::kKenaPukul);
  // Only the first blow that brings the health to 0 gets past this line; later ones still play the
  // hit but cannot announce the fall again.
  if (jumlahDarah > 0 || std::exchange(sedangDead, true)) return;

  anim.SetBool(kHancur, true);
  if (!PhotonGameplayManager->Decide()) return;
  PhotonPlayerCameraFollow->objectTargetPlayer = object();
  notifHancur->SetActive(true);
  After(kJedaAkhir, [this] { JedaAkhir(); });
}

}  // namespace game

namespace game {

bool Tower::Admits(const RoomPlayer& sender, float dmg) {
  constexpr std::string_view kCall = calls::kKirimKuranginDarahTower.Terms().name;
  if (!game::Admits(*this, calls::kKirimKuranginDarahTower.needs, kCall, sender)) return false;
  const double grace = PhotonGameplayManager->SpawnKarakterPrefabs->link.Seconds();
  const Enemies enemies = LivingEnemies(grace);
  // With no enemy left hardestPunch is 0, so any positive damage is refused. This comes before the
  // store is touched, so such a call uses up no punch.
  if (dmg > enemies.hardestPunch) {
    Tolak(*this, kCall, sender, "lebih besar dari pukulan terkuat lawan");
    return false;
  }
  // Punches come at most one a lock for each enemy; the link may bring some early.
  const double most = enemies.living * (1 + grace);
  // The most a sender can save up: 2 enemies and a grace of 0.5 give 2 * 1.5 = 3 punches, which is
  // also what a new sender starts with.
  const Ticks now = game().clock().now();
  auto [entry, fresh] = allowances_.try_emplace(sender.id, Allowance{most, now});
  Allowance& allowance = entry->second;
  const double earned = enemies.living * ToSeconds(now - allowance.at) / calls::kPunchLockSeconds;
  // Time and balance are stored even when the call is then refused, so a part of a punch is kept
  // and no time counts twice. With 2 enemies, 2 punches left and one lock gone by, 2 + 2 = 4 is
  // cut to 3.
  allowance = {std::min(most, allowance.punches + earned), now};
  if (allowance.punches < 1) {
    Tolak(*this, kCall, sender, "pukulan datang terlalu cepat");
    return false;
  }
  allowance.punches -= 1;
  return true;
}

Tower::Enemies Tower::LivingEnemies(double graceSeconds) const {
  const int enemyTim = OtherTeam(tim);
  Enemies enemies;
  for (const Object* root : scene().Roots()) {
    const auto* fighter = root->Find<PhotonFighter>();
    const auto* health = root->Find<PhotonPlayerHealth>();
    // An enemy dead for no longer than the grace still counts, as its last punch may still be on
    // the way.
    if (!fighter || !health || root->Get<PhotonPlayerData>().playerTim != enemyTim ||
        health->DeadFor() > graceSeconds) {
      continue;
    }
    ++enemies.living;
    const Object* punch =
        root->FindChild(HitName(kRoster[fighter->karakter].word, Slot::Pukul, enemyTim));
    if (const auto* holder = punch ? punch->Find<DamageHolder>() : nullptr) {
      enemies.hardestPunch = std::max(enemies.hardestPunch, holder->dmg);
    }
  }
  return enemies;
}

}  // namespace game
