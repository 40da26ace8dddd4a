#pragma once

#include "game/lobby/memuat_mode.h"

// The two checks of the game's version. Versions are compared as text: any difference, older or
// newer, calls for an update.
namespace game {

// Provided with the game.
struct VersiGame {
  std::string versiGameLokal;
};

// Reads the version in a page's title as the lobby opens.
class PengingatUpdateViaDrive : public Component {
 public:
  Ref<Object> panelUpdate;
  Ref<Button> tombolUpdate;
  Ref<Label> textVersiGame;

  void OnStart() override;

 private:
  Routine CekUpdate();
};

// Lets only the current version into online play. When that cannot be learned, it lets anyone in.
class MemuatModeMultiplayer : public MemuatMode {
 public:
  Ref<Object> panelUpdate;
  Ref<Button> tombolUpdate;
  // Shown while the check runs.
  Ref<Object> objMemeriksa;

  void ButtonMemuatModeMultiplayer();

 private:
  Routine CekUpdate();
  bool PerluUpdate(std::string dokumen) const;

  RoutineHandle pemeriksaan_;
};

}  // namespace game
