/*
 * Spends an extra life whenever the player's fighter falls, and ends the match in defeat once none
 * is left. A death shows the panel and sets the villain taunting; HidupKembali undoes both after
 * its wait.
 */
#include "game/duel/player_health.h"

#include "game/common/keys.h"
#include "game/duel/enemy_health.h"
#include "game/duel/gameplay_manager.h"

namespace game {

void PlayerHealth::OnStart() {
  FighterHealth::OnStart();
  UpdateTextJumlahNyawa();
}

void PlayerHealth::OnDeath() {
  ShowPanelDead(true);
  SetEnemyTaunting(true);
  NotifKill(keys::kKarakterAktif.Read(prefs()));
  // Starting from 2, the first two deaths lead to a revival and the third to the defeat.
  if (nyawa > 0) {
    --nyawa;
    UpdateTextJumlahNyawa();
    Run(HidupKembali());
  } else if (auto* manager = scene().Instance<GameplayManager>()) {
    manager->EksekusiDefeat();
  }
}

Routine PlayerHealth::HidupKembali() {
  co_await Seconds(kReviveSeconds);
  SetEnemyTaunting(false);
  Revive();
  ShowPanelDead(false);
}

void PlayerHealth::SetEnemyTaunting(bool taunting) {
  if (auto* enemy = scene().Instance<EnemyHealth>())
    enemy->anim->SetBool(parameters::kEmote, taunting);
}

void PlayerHealth::UpdateTextJumlahNyawa() { hud().textNyawa->text = std::to_string(nyawa); }

}  // namespace game
