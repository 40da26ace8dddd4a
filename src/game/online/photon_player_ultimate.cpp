/*
 * Holds every fighter with the enemy tag and puts the attacker in front of one of them, while
 * held_ remembers whom this copy holds, so that each hold is let go once.
 */
#include "game/online/photon_player_ultimate.h"

#include "game/fighter/health.h"
#include "game/fighter/tag_karakter.h"
#include "game/online/photon_fighter.h"

namespace game {

void PhotonPlayerUltimate::OnStart() {
  OnlineFighter(*this).ShareEnemyTag(calls::kKirimUltimate);
  FighterUltimate::OnStart();
}

void PhotonPlayerUltimate::SeizeEnemy() {
  const std::vector<Object*> enemies = RootsTagged(scene(), fighter().EnemyTag());
  if (enemies.empty()) return;
  for (const Object* enemy : enemies) {
    held_.emplace_back(enemy->Get<PhotonPlayerMove>())->MulaiDiUltimate();
  }
  // Clients create their copies in different orders, but must all choose the same victim.
  const Object* victim = std::ranges::max(enemies, {}, [](const Object* each) {
    // True sorts above false, so a living enemy wins, then the highest owner: dead 5 and living 3
    // give 3.
    return std::pair(!each->Get<Health>().sedangDead, each->Get<NetworkView>().Owner());
  });
  PlaceInFront(object(), *victim->Get<PhotonPlayerUltimate>().targetTeleUltimatePlayer);
  Face(object(), *victim);
}

void PhotonPlayerUltimate::ReleaseEnemy() {
  // held_ is emptied first, so a release repeated by OnDestroy lets go of nobody twice.
  for (PhotonPlayerMove* enemy : std::exchange(held_, {})) {
    if (enemy) enemy->AkhiriDiUltimate();
  }
}

}  // namespace game
