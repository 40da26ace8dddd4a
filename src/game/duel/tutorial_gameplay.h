#pragma once

#include "game/common/engine.h"

namespace game {

// Pauses the player's first match for a few pages of help.
class TutorialGameplay : public Component {
 public:
  Ref<Object> objPanelTutor;
  std::vector<Ref<Object>> panelTutorial;
  Ref<Button> nextButton;
  int currentStep = 0;

  void OnStart() override;

 private:
  void eksekussiTutor();
  void ShowStep(int step);
  void NextStep();
  Routine EnableNextButton();
};

}  // namespace game
