#pragma once

#include "game/common/engine.h"

namespace game {

// Pings now and then, and shows a notice for as long as nothing answers.
class InternetConnectionChecker : public Component {
 public:
  Ref<Object> panelPesan;
  Ref<Button> refreshJaringan;
  double checkInterval = 5;

  void OnStart() override;
  void OnRefreshClicked() { Run(CekKoneksi()); }

 private:
  Routine LoopCekKoneksi();
  Routine CekKoneksi();

  bool isChecking = false;
};

}  // namespace game
