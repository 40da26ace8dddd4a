/*
 * Sends a fighter's skin, voice line, emoji and pet choices as calls and plays those that arrive.
 * Each OnStart registers its handler first. The skin is then read from the prefs and sent at once,
 * while the other three send through Kirim and leave the rest to their base classes.
 */
#include "game/online/photon_cosmetics.h"

#include "game/common/keys.h"
#include "game/online/photon_fighter.h"

namespace game {

void PhotonPlayerSkin::OnStart() {
  const PhotonFighter& fighter = OnlineFighter(*this);
  // Nobody may pass for another fighter.
  fighter.view().On(calls::kTerapkanSkin, *this, [this, &fighter](int karakter, int indexSkin) {
    if (karakter == fighter.karakter) TerapkanSkin(karakter, indexSkin);
  });
  // Past this point only the owner's copy runs, as the prefs hold the local player's choice.
  if (!fighter.OwnsHud()) return;
  const int indexSkin = keys::SkinAktif(fighter.karakter).Read(prefs());
  fighter.view().Send(calls::kTerapkanSkin, fighter.karakter, indexSkin);
}

void PhotonPlayerKatakata::OnStart() {
  ViewOf(*this).On(calls::kKirimKatakataNya, *this,
                   [this](int index) { Run(PlayAudioWithDelay(index)); });
  PlayerKatakata::OnStart();
}

void PhotonPlayerKatakata::Kirim(int pilihan) {
  ViewOf(*this).Send(calls::kKirimKatakataNya, pilihan);
}

void PhotonPlayerPlayEmoji::OnStart() {
  ViewOf(*this).On(calls::kPlayEmoji, *this, [this](int pilihan) { PlayEmoji(pilihan); });
  PlayerPlayEmoji::OnStart();
}

void PhotonPlayerPlayEmoji::Kirim(int pilihanEmoji) {
  ViewOf(*this).Send(calls::kPlayEmoji, pilihanEmoji);
}

void PhotonPetSpawnner::OnStart() {
  ViewOf(*this).On(calls::kSpawnPet, *this, [this](int pilihan, int skinPet) {
    // Only the first call spawns a pet; repeats are ignored.
    if (!std::exchange(spawned_, true)) SpawnPet(pilihan, skinPet);
  });
  PetSpawnner::OnStart();
}

void PhotonPetSpawnner::Kirim(int pilihan, int skinPet) {
  ViewOf(*this).Send(calls::kSpawnPet, pilihan, skinPet);
}

}  // namespace game
