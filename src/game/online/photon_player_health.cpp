#include "game/online/photon_player_health.h"

#include "game/online/photon_fighter.h"
#include "game/online/photon_gameplay_manager.h"

namespace game {

void PhotonPlayerHealth::OnStart() {
  FighterHealth::OnStart();
  NetworkView& view = ViewOf(*this);
  view.On(calls::kEksekusiKenaPukul, *this, [this] { PlayReaction(Reaction::KenaPukul); });
  view.On(calls::kEksekusiMental, *this, [this] { PlayReaction(Reaction::Mental); });
  view.On(calls::kKirimKuranginDarah, *this, &PhotonPlayerHealth::KirimKuranginDarah);
  view.On(calls::kKirimTambahinDarah, *this, [this](float jumlah) { GainHealth(jumlah); });
  view.On(calls::kKirimTambahMedkit, *this, [this] { FighterHealth::TambahMedkit(); });
  view.On(calls::kKirimHidupKembali, *this, &PhotonPlayerHealth::HidupKembali);
  // By then the owner has told its slot and its name.
  After(1, [this] { Awalan(); });
}

void PhotonPlayerHealth::Awalan() {
  const auto& data = object().Get<PhotonPlayerData>();
  const auto& bars = *scene().Instance<PhotonBarDarahUI>();
  slot_ = (data.playerTim == 1 ? bars.healthBarTim1 : bars.healthBarTim2).at(data.urutanDiTim);
  slot_->object().SetActive(true);
  slot_->textNamaPemain->text = data.namaPemain;
  if (fighter().OwnsHud()) {
    slot_->textNamaPemain->style.color = bars.warnaNamaSendiri;
    ++slot_->object().depth;
  }
  slot_->healthBar->UpdateHealthBar(jumlahDarah / jumlahMaxDarah);
}

void PhotonPlayerHealth::OnDestroy() {
  if (slot_) slot_->object().SetActive(false);
}

int PhotonPlayerHealth::playerTim() const { return object().Get<PhotonPlayerData>().playerTim; }

const HitTable& PhotonPlayerHealth::Hits() const { return FighterHits(OtherTeam(playerTim())); }

void PhotonPlayerHealth::React(Reaction reaction, Vec2 from) {
  blowFrom_ = from;
  ViewOf(*this).Send(reaction == Reaction::Mental ? calls::kEksekusiMental
                                                  : calls::kEksekusiKenaPukul);
}

void PhotonPlayerHealth::PlayReaction(Reaction reaction) {
  Health::React(reaction, std::exchange(blowFrom_, {}).value_or(object().Position()));
}

void PhotonPlayerHealth::KuranginDarah(float dmg) {
  if (fighter().OwnsHud() && !sedangKebal) {
    ViewOf(*this).Send(calls::kKirimKuranginDarah, dmg, fighter().karakter);
  }
}

void PhotonPlayerHealth::KirimKuranginDarah(float dmg, int karakter) {
  const bool wasDead = sedangDead;
  LoseHealth(dmg);
  if (sedangDead && !wasDead) NotifKill(karakter);
}

void PhotonPlayerHealth::TambahinDarah(float jumlah) {
  if (fighter().OwnsHud() && !sedangDead) ViewOf(*this).Send(calls::kKirimTambahinDarah, jumlah);
}

void PhotonPlayerHealth::TambahMedkit() { ViewOf(*this).Send(calls::kKirimTambahMedkit); }

void PhotonPlayerHealth::OnDeath() {
  ShowPanelDead(true);
  auto& manager = *scene().Instance<PhotonGameplayManager>();
  playerTim() == 2 ? manager.TambahKillTim1() : manager.TambahKillTim2();
  if (fighter().OwnsHud()) {
    After(kRespawnSeconds, [this] { ViewOf(*this).Send(calls::kKirimHidupKembali); });
  }
}

void PhotonPlayerHealth::HidupKembali() {
  if (!sedangDead) return;
  Revive();
  const auto& bases = *scene().Instance<PhotonBarDarahUI>();
  object().SetPosition(
      (playerTim() == 1 ? bases.t4TeleBaseTim1 : bases.t4TeleBaseTim2)->Position());
  ShowPanelDead(false);
}

}  // namespace game
