/*
 * Ties the shared health rules to the player's HUD: the medkit button and count, the bottles that
 * add to it, the death panel and the kill notice. A medkit press goes through the fighter's Bind,
 * so in a room it runs on each client's copy. The count and the panel therefore check OwnsHud
 * before they touch the screen.
 */
#include "game/fighter/fighter_health.h"

#include "game/common/layers.h"

namespace game {

namespace {

// Shows the notice of a bottle for a moment.
Routine jedaBentargertwer(Ref<Object> notice) {
  notice->SetActive(true);
  co_await Seconds(3);
  notice->SetActive(false);
}

}  // namespace

void PickUpBottle(Component& picker, Object& bottle, Object& notice) {
  bottle.Destroy();
  picker.game().speaker().Play("sfx/pickup");
  // The picker runs the wait, as the bottle has just been destroyed.
  picker.Run(jedaBentargertwer(notice));
}

void FighterHealth::OnStart() {
  Health::OnStart();
  UpdateTextJumlahMedkit();
  fighter().Bind(Action::Medkit, *hud().btnMedkit, *this, [this] { PakaiMedkit(); });
}

void FighterHealth::OnContactBegin(Object& other) {
  if (!fighter().OwnsHud()) return;
  if (other.tag() == tags::kBotolHealth) {
    TambahMedkit();
    PickUpBottle(*this, other, *hud().objanimbotolhealth);
  }
  Health::OnContactBegin(other);
}

void FighterHealth::PakaiMedkit() {
  Health::PakaiMedkit();
  UpdateTextJumlahMedkit();
}

void FighterHealth::TambahMedkit() {
  ++jumlahStokMedkit;
  UpdateTextJumlahMedkit();
}

void FighterHealth::UpdateTextJumlahMedkit() {
  if (fighter().OwnsHud()) hud().textJumlahMedkit->text = std::to_string(jumlahStokMedkit);
}

void FighterHealth::ShowPanelDead(bool shown) {
  if (fighter().OwnsHud()) hud().objPanelDead->SetActive(shown);
}

void FighterHealth::NotifKill(int karakter) {
  const Object& notice = hud().t4NotifKill->Spawn(hud().objNotifKill);
  // An index outside either list still leaves the notice up, only without portrait and cry.
  if (!IsIndexOf(hud().karakterSprite, karakter) || !IsIndexOf(hud().suaraDeadNotif, karakter))
    return;
  notice.Children().front()->FindBeneath<Image>()->sprite = hud().karakterSprite[karakter];
  hud().suaraDeadNotif[karakter]->Play();
}

}  // namespace game
