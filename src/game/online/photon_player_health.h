#pragma once

#include "engine/rooms/room_listener.h"
#include "game/fighter/damage_holder.h"
#include "game/fighter/fighter_health.h"
#include "game/online/photon_bar_darah_ui.h"

namespace game {

// The ultimate's holder heals through its fighter's health, so it needs nothing more in a room.
using PhotonDmgSkillUnlimited = DmgSkillUnlimited;

// Only the owner's copy decides what happens to its health. Each change then travels as a call,
// which keeps all copies in step. There are no lives: every death ends at the team's base.
class PhotonPlayerHealth : public FighterHealth {
 public:
  static constexpr float kRespawnSeconds = 12;

  // These two do nothing on another player's copy.
  void KuranginDarah(float dmg) override;
  void TambahinDarah(float jumlah) override;

  // Zero while alive.
  double DeadFor() const;

  void OnStart() override;
  void OnDestroy() override;

 private:
  const HitTable& Hits() const override;
  HealthBar* Bar() const override { return slot_ ? slot_->healthBar.get() : nullptr; }
  void OnDeath() override;
  void React(Reaction reaction, Vec2 from) override;
  void TambahMedkit() override;

  void Awalan();
  void PlayReaction(Reaction reaction);
  void KirimKuranginDarah(float dmg, int karakter);
  void KirimTambahinDarah(const RoomPlayer& sender, float jumlah);
  void KirimTambahMedkit(const RoomPlayer& sender);
  void KirimHidupKembali(const RoomPlayer& sender);
  void HidupKembali();
  bool FromElsewhere(const RoomPlayer& sender) const;
  int playerTim() const;

  Ref<PhotonBarDarahNamaPemain> slot_;
  // Known to the owner's copy alone, for the length of a reaction's call.
  std::optional<Vec2> blowFrom_;
  Ticks diedAt_ = 0;
  // The most that one of the fighter's heal holders gives.
  float largestHeal_ = 0;
};

}  // namespace game
