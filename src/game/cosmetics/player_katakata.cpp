/*
 * Gives the fighter that owns the HUD one button per voice line. A press goes through Kirim to
 * PlayAudioWithDelay, which plays the clip and locks the panel's button for `jeda` seconds. Clips
 * come from the HUD and captions from this component, matched by index.
 */
#include "game/cosmetics/player_katakata.h"

namespace game {

void PlayerKatakata::OnStart() {
  if (OwnsHud()) Duplikat();
}

void PlayerKatakata::Duplikat() {
  const UIManager& ui = hud();
  // With unequal lists a caption could lack its clip, so no buttons are made at all.
  if (ui.selectedAudioClips.size() != ketInfoSound.size()) {
    log().Error("Jumlah UIManager.Instance.selectedAudioClips dan ketInfoSound tidak cocok!");
    return;
  }
  for (int i = 0; i < std::ssize(ketInfoSound); ++i) {
    Object& button = ui.t4DuplikatKatakata->Spawn(ui.btnPlayAudioKataKata);
    button.FindBeneath<Label>()->text = ketInfoSound[i];
    button.Get<Button>().clicked.Connect(*this, [this, i] { Kirim(i); });
  }
}

Routine PlayerKatakata::PlayAudioWithDelay(int pilihan) {
  const UIManager& ui = hud();
  if (!IsIndexOf(ui.selectedAudioClips, pilihan)) co_return;
  // Null on a fighter without the HUD, so a line played there leaves the button alone.
  const Ref<Button> pembuka = OwnsHud() ? ui.btnOnPanelKatakata : nullptr;
  if (pembuka) pembuka->SetInteractable(false);
  audioSource->clip = ui.selectedAudioClips[pilihan];
  audioSource->Play();
  object().Spawn(prefabNotifSound).DestroyAfter(2);
  co_await Seconds(jeda);
  if (pembuka) pembuka->SetInteractable(true);
}

}  // namespace game
