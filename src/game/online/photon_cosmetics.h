#pragma once

#include "game/cosmetics/pet_spawnner.h"
#include "game/cosmetics/player_katakata.h"
#include "game/cosmetics/player_play_emoji.h"
#include "game/duel/player.h"

// A fighter's looks and chatter in a room: the owner's choice travels as a call, and every copy
// plays it as it would offline.
namespace game {

using DaftarSkinKarakterPhoton = DaftarSkinKarakter;

class PhotonPlayerSkin : public PlayerSkin {
 public:
  void OnStart() override;
};

class PhotonPlayerKatakata : public PlayerKatakata {
 public:
  void OnStart() override;

 private:
  void Kirim(int pilihan) override;
};

class PhotonPlayerPlayEmoji : public PlayerPlayEmoji {
 public:
  void OnStart() override;

 private:
  void Kirim(int pilihanEmoji) override;
};

class PhotonPetSpawnner : public PetSpawnner {
 public:
  void OnStart() override;

 private:
  void Kirim(int pilihan, int skinPet) override;

  bool spawned_ = false;
};

}  // namespace game
