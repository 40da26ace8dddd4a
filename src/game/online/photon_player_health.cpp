/*
 * Runs a fighter's health, death and revival across the clients. The owner's copy turns damage and
 * heals into calls; the Kirim handlers change the health on each copy, and those for heals,
 * medkits and revivals check the claims of other clients first. Death starts the respawn wait on
 * the owner's copy, whose call then brings the fighter back at its base. Awalan links the HUD bar
 * a second after the start, so until then there is none to update.
 */
#include "game/online/photon_player_health.h"

#include "game/online/photon_fighter.h"
#include "game/online/photon_gameplay_manager.h"

namespace game {

namespace {

// The fighter's copies all come from one template, so every client finds the same.
float LargestHeal(const Object& object) {
  // Stays zero without a holder, and then KirimTambahinDarah refuses any positive heal from
  // another client.
  float largest = 0;
  object.ForEachComponent([&](Component& each) {
    if (const auto* holder = dynamic_cast<const HealHolder*>(&each)) {
      largest = std::max(largest, holder->tambahDarah);
    }
  });
  for (const Object* child : object.Children()) largest = std::max(largest, LargestHeal(*child));
  return largest;
}

}  // namespace

void PhotonPlayerHealth::OnStart() {
  FighterHealth::OnStart();
  NetworkView& view = ViewOf(*this);
  view.On(calls::kEksekusiKenaPukul, *this, [this] { PlayReaction(Reaction::KenaPukul); });
  view.On(calls::kEksekusiMental, *this, [this] { PlayReaction(Reaction::Mental); });
  view.On(calls::kKirimKuranginDarah, *this, &PhotonPlayerHealth::KirimKuranginDarah);
  view.On(calls::kKirimTambahinDarah, *this, &PhotonPlayerHealth::KirimTambahinDarah);
  view.On(calls::kKirimTambahMedkit, *this, &PhotonPlayerHealth::KirimTambahMedkit);
  view.On(calls::kKirimHidupKembali, *this, &PhotonPlayerHealth::KirimHidupKembali);
  largestHeal_ = LargestHeal(object());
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
  // Bar() gave null until slot_ was set, so the current health is drawn here once.
  slot_->healthBar->UpdateHealthBar(jumlahDarah / jumlahMaxDarah);
}

void PhotonPlayerHealth::OnDestroy() {
  if (slot_) slot_->object().SetActive(false);
}

int PhotonPlayerHealth::playerTim() const { return object().Get<PhotonPlayerData>().playerTim; }

const HitTable& PhotonPlayerHealth::Hits() const { return FighterHits(OtherTeam(playerTim())); }

void PhotonPlayerHealth::React(Reaction reaction, Vec2 from) {
  // Kept aside because the call carries no position; PlayReaction picks it up.
  blowFrom_ = from;
  ViewOf(*this).Send(reaction == Reaction::Mental ? calls::kEksekusiMental
                                                  : calls::kEksekusiKenaPukul);
}

void PhotonPlayerHealth::PlayReaction(Reaction reaction) {
  // The exchange empties blowFrom_, so a blow serves one reaction; a copy that has none uses the
  // fighter's own position.
  Health::React(reaction, std::exchange(blowFrom_, {}).value_or(object().Position()));
}

void PhotonPlayerHealth::KuranginDarah(float dmg) {
  // KirimKuranginDarah does not ask about immunity, so it must be settled before sending.
  if (fighter().OwnsHud() && !sedangKebal) {
    ViewOf(*this).Send(calls::kKirimKuranginDarah, dmg, fighter().karakter);
  }
}

void PhotonPlayerHealth::KirimKuranginDarah(float dmg, int karakter) {
  const bool wasDead = sedangDead;
  LoseHealth(dmg);
  // Only the hit that turns a living fighter dead reports a kill.
  if (sedangDead && !wasDead) NotifKill(karakter);
}

void PhotonPlayerHealth::TambahinDarah(float jumlah) {
  if (fighter().OwnsHud() && !sedangDead) ViewOf(*this).Send(calls::kKirimTambahinDarah, jumlah);
}

bool PhotonPlayerHealth::FromElsewhere(const RoomPlayer& sender) const {
  return sender.id != game().Use<RoomClient>().LocalId();
}

double PhotonPlayerHealth::DeadFor() const {
  return sedangDead ? ToSeconds(game().clock().now() - diedAt_) : 0;
}

// Only the owner's game knows what healed its fighter, so the others take no more than the
// fighter's holders can give.
void PhotonPlayerHealth::KirimTambahinDarah(const RoomPlayer& sender, float jumlah) {
  // With holders of 10 and 25, another client's heal of 25 passes and one of 26 is refused.
  if (FromElsewhere(sender) && jumlah > largestHeal_) {
    return Tolak(*this, calls::kKirimTambahinDarah.Terms().name, sender,
                 "lebih dari yang bisa diberi penyembuh karakter");
  }
  GainHealth(jumlah);
}

// A medkit comes from a health bottle, which only the owner's game drops and sees.
void PhotonPlayerHealth::KirimTambahMedkit(const RoomPlayer& sender) {
  // TakeBottles also spends the bottle it grants, so it must stay behind the sender test.
  if (FromElsewhere(sender) && !OnlineFighter(*this).presses().TakeBottles(1)) {
    return Tolak(*this, calls::kKirimTambahMedkit.Terms().name, sender,
                 "lebih banyak dari botol yang bisa muncul");
  }
  FighterHealth::TambahMedkit();
}

void PhotonPlayerHealth::KirimHidupKembali(const RoomPlayer& sender) {
  const SpawnKarakterPrefabs* slots = SlotsOf(*this);
  const double allowance = slots ? slots->link.Seconds() : LinkAllowance::kLeast;
  // DeadFor runs from the death on this copy, which may come later than on the owner's. With an
  // allowance of 1 second, a revival is accepted from 11 seconds on.
  if (FromElsewhere(sender) && sedangDead && DeadFor() < kRespawnSeconds - allowance) {
    return Tolak(*this, calls::kKirimHidupKembali.Terms().name, sender,
                 "waktu tunggu hidup kembali belum habis");
  }
  HidupKembali();
}

void PhotonPlayerHealth::TambahMedkit() { ViewOf(*this).Send(calls::kKirimTambahMedkit); }

void PhotonPlayerHealth::OnDeath() {
  diedAt_ = game().clock().now();
  ShowPanelDead(true);
  auto& manager = *scene().Instance<PhotonGameplayManager>();
  // The kill goes to the team opposite the dead fighter's.
  playerTim() == 2 ? manager.TambahKillTim1() : manager.TambahKillTim2();
  if (fighter().OwnsHud()) {
    After(kRespawnSeconds, [this] { ViewOf(*this).Send(calls::kKirimHidupKembali); });
  }
}

void PhotonPlayerHealth::HidupKembali() {
  // A revival call for a living fighter passes the check above, so it has to stop here or it would
  // move the fighter to its base.
  if (!sedangDead) return;
  Revive();
  const auto& bases = *scene().Instance<PhotonBarDarahUI>();
  object().SetPosition(
      (playerTim() == 1 ? bases.t4TeleBaseTim1 : bases.t4TeleBaseTim2)->Position());
  ShowPanelDead(false);
}

}  // namespace game
