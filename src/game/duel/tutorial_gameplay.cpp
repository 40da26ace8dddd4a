/*
 * Walks a new player through the help pages while the game clock stands still, and records the end
 * of it so that later matches destroy this object at once. Each click moves one page on, and the
 * click past the last page restarts the clock.
 */
#include "game/duel/tutorial_gameplay.h"

#include "game/common/keys.h"

namespace game {

void TutorialGameplay::OnStart() {
  if (keys::kTutorialSelesai.IsOn(prefs())) return object().Destroy();
  After(3, [this] { eksekussiTutor(); });
}

void TutorialGameplay::eksekussiTutor() {
  objPanelTutor->SetActive(true);
  game().clock().timeScale = 0;
  ShowStep(currentStep);
  nextButton->clicked.Connect(*this, [this] { NextStep(); });
}

void TutorialGameplay::ShowStep(int step) {
  for (int i = 0; i < std::ssize(panelTutorial); ++i) panelTutorial[i]->SetActive(i == step);
  Run(EnableNextButton());
}

void TutorialGameplay::NextStep() {
  if (IsIndexOf(panelTutorial, ++currentStep)) return ShowStep(currentStep);
  game().clock().timeScale = 1;
  keys::kTutorialSelesai.Write(prefs(), 1);
  prefs().Save();
  for (Object* page : panelTutorial) page->SetActive(false);
  objPanelTutor->SetActive(false);
}

Routine TutorialGameplay::EnableNextButton() {
  nextButton->SetInteractable(false);
  // Counted in real time, since `timeScale` is 0 while the pages are up.
  co_await RealSeconds(3);
  nextButton->SetInteractable(true);
}

}  // namespace game
