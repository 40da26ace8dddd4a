/*
 * Fills the HUD's list with a button for each owned emoji. A press goes through Kirim to
 * PlayEmoji, which swaps the emoji's clip into the animator and starts the routine that later
 * hides it and unlocks the panel's button.
 */
#include "game/cosmetics/player_play_emoji.h"

#include "game/common/keys.h"

namespace game {

void PlayerPlayEmoji::OnStart() {
  if (OwnsHud()) Refresh();
}

void PlayerPlayEmoji::Refresh() {
  const UIManager& ui = hud();
  // Cleared first, so that a repeated call does not double the buttons.
  ui.t4DuplikatEmoji->DestroyChildren();
  for (int i = 0; i < std::ssize(spriteEmoji); ++i) {
    if (!keys::Emoji(i).IsOn(prefs())) continue;
    Object& button = ui.t4DuplikatEmoji->Spawn(ui.objBtnPlayEmoji);
    button.FindBeneath<Image>()->sprite = spriteEmoji[i];
    // The captured index is the emoji's own, not the button's place: with emoji 0 and 3 owned, the
    // second button sends 3.
    button.Get<Button>().clicked.Connect(*this, [this, i] { Kirim(i); });
  }
  ui.objBelumPunya->SetActive(ui.t4DuplikatEmoji->Children().empty());
}

void PlayerPlayEmoji::PlayEmoji(int pilihanEmoji) {
  if (!IsIndexOf(newClips, pilihanEmoji)) return;
  const Ref<Button> pembuka = OwnsHud() ? hud().btnOnPanelEmoji : nullptr;
  if (pembuka) pembuka->SetInteractable(false);
  // Needed even without a button to unlock, since it also hides the emoji.
  Run(ReEnableButtonAfterDelay(pembuka));
  objAnimEmoji->SetActive(true);
  animator->ReplaceClip(stateName, newClips[pilihanEmoji]);
}

Routine PlayerPlayEmoji::ReEnableButtonAfterDelay(Ref<Button> pembuka) {
  co_await Seconds(4);
  objAnimEmoji->SetActive(false);
  // The button comes back 9 seconds after the press: 4 with the emoji shown, then 5 more.
  co_await Seconds(5);
  if (pembuka) pembuka->SetInteractable(true);
}

}  // namespace game
