/*
 * Gathers energy over time and from bottles, and trades a full charge for a span in which the
 * fighter is invulnerable and its enemy held. Energy changes are followed by CekEnergi, which
 * keeps the button and bar in step. Ultimate opens the span and jedaBentar closes it, undoing the
 * hold and the invulnerability.
 */
#include "game/fighter/fighter_ultimate.h"

#include "game/common/layers.h"
#include "game/fighter/fighter_health.h"

namespace game {

void PlaceInFront(Object& figure, const Object& spot) {
  constexpr Shape kRoom = Shape::Box({3, 1});
  if (!figure.game().physics().Overlap(kRoom, spot.Position(), layers::kTembok).empty()) {
    // The spot hangs from the parent, so mirroring moves it to the other side; its position is
    // therefore read again below.
    spot.parent()->mirrored = !spot.parent()->mirrored;
  }
  figure.SetPosition(spot.Position());
}

void FighterUltimate::OnStart() {
  fighter().Bind(Action::Ultimate, *hud().btnSkillUltimate, *this, [this] { Ultimate(); });
  Run(RegenEnergy());
  CekEnergi();
}

Routine FighterUltimate::RegenEnergy() {
  for (;;) {
    co_await Seconds(1);
    // Without bottles, 62 ticks of 1.6 bring an empty charge to 99.2, and the 63rd is capped at
    // 100.
    if (energy < energyDiPerlukan) TambahEnergy(regenerasiEnergy);
  }
}

void FighterUltimate::TambahEnergy(float jumlah) {
  energy = std::min(energy + jumlah, energyDiPerlukan);
  CekEnergi();
}

void FighterUltimate::CekEnergi() {
  if (!OwnsHud()) return;
  hud().btnSkillUltimate->SetInteractable(energy >= energyDiPerlukan);
  if (hud().mainBarEnergy) hud().mainBarEnergy->fill = energy / energyDiPerlukan;
}

void FighterUltimate::OnContactBegin(Object& other) {
  constexpr float kBottle = 30;
  if (!OwnsHud() || other.tag() != tags::kBotolEnergy) return;
  TambahEnergy(kBottle);
  PickUpBottle(*this, other, *hud().objanimbotol);
}

void FighterUltimate::Ultimate() {
  // Other players' copies skip the energy test and act on the press as it comes.
  if (OwnsHud()) {
    if (energy < energyDiPerlukan) return;
    energy -= energyDiPerlukan;
    CekEnergi();
    hud().objPanelUltimate->SetActive(true);
  }
  // Bottles can refill the energy within the seven seconds. Another press strikes again, but the
  // seven seconds of the first still end it.
  const bool lagi = std::exchange(sedangUltimate, true);
  if (lagi) {
    // Lets go before seizing again, so that holds and releases stay paired. MulaiKebal is not
    // repeated, because the one jedaBentar already running will call AkhiriKebal just once.
    ReleaseEnemy();
  } else {
    object().Get<Health>().MulaiKebal();
  }
  SeizeEnemy();
  anim->SetTrigger(parameters::kUltimate);
  if (!lagi) Run(jedaBentar());
}

Routine FighterUltimate::jedaBentar() {
  co_await Seconds(kUltimateSeconds);
  sedangUltimate = false;
  ReleaseEnemy();
  if (OwnsHud()) hud().objPanelUltimate->SetActive(false);
  object().Get<Health>().AkhiriKebal();
}

}  // namespace game
