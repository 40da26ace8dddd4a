/*
 * Adds lives, automatic medkits and death handling to the shared health. A death makes the player
 * taunt, then takes one of three ways: a revival while lives remain, a counted kill and removal
 * for a horde member, or the win of the duel. The first two end the taunt after a wait; the last
 * leaves it on.
 */
#include "game/duel/enemy_health.h"

#include "game/duel/gameplay_manager.h"
#include "game/duel/player_health.h"

namespace game {

void EnemyHealth::OnStart() {
  Health::OnStart();
  if (modeBantai) nyawa = 0;
  UpdateTextJumlahNyawa();
}

void EnemyHealth::OnFrame(float) {
  // Compared every frame, so with a maximum of 1000 it asks from 500 downwards.
  if (jumlahDarah <= jumlahMaxDarah / 2 && !sedangDead) PakaiMedkit();
}

void EnemyHealth::PakaiMedkit() {
  // The horde is refused here rather than in OnFrame, which covers other callers too.
  if (!modeBantai) Health::PakaiMedkit();
}

HealthBar* EnemyHealth::Bar() const {
  const auto* hud = modeBantai ? nullptr : scene().Instance<UIManagerEnemy>();
  return hud ? hud->healthBar.get() : nullptr;
}

void EnemyHealth::OnDeath() {
  SetPlayerTaunting(true);
  if (suaraDead) suaraDead->Play();
  const UIManager& hud = *scene().Instance<UIManager>();
  if (auto* sound = hud.t4NotifKill->Spawn(hud.objNotifKill).Find<SoundSource>()) sound->Play();

  // The count holds extra lives: starting from 2, the third death is the one that ends the duel.
  if (nyawa > 0) {
    --nyawa;
    UpdateTextJumlahNyawa();
    Run(HidupKembali());
  } else if (modeBantai) {
    if (auto* manager = scene().Instance<GameplayManagerModeBantai>()) manager->TambahKill();
    Run(Lenyap());
  } else if (auto* manager = scene().Instance<GameplayManager>()) {
    manager->EksekusiWinner();
  }
}

Routine EnemyHealth::HidupKembali() {
  co_await Seconds(kReviveSeconds);
  SetPlayerTaunting(false);
  Revive();
}

// Left lying, the fallen of a horde would draw every skill that seeks an enemy.
Routine EnemyHealth::Lenyap() {
  co_await Seconds(2.5);
  SetPlayerTaunting(false);
  if (efekLenyap) scene().Spawn(efekLenyap, object().Position() - Vec2{0, 3});
  object().Destroy();
}

void EnemyHealth::SetPlayerTaunting(bool taunting) {
  if (auto* player = scene().Instance<PlayerHealth>())
    player->anim->SetBool(parameters::kEmote, taunting);
}

void EnemyHealth::UpdateTextJumlahNyawa() {
  const auto* hud = scene().Instance<UIManagerEnemy>();
  if (hud && hud->textNyawa) hud->textNyawa->text = std::to_string(nyawa);
}

}  // namespace game
