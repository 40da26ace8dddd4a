#pragma once

#include "game/fighter/fighter.h"

namespace game {

// The fighter's quick voice lines.
class PlayerKatakata : public FighterPart {
 public:
  Template prefabNotifSound;
  // For how many seconds a line locks the panel's button.
  int jeda = 5;
  Ref<SoundSource> audioSource;
  // In the order of `UIManager::selectedAudioClips`.
  std::vector<std::string> ketInfoSound;

  void OnStart() override;

 protected:
  // Does nothing for an index that is no line's.
  Routine PlayAudioWithDelay(int pilihan);

 private:
  // How a press reaches `PlayAudioWithDelay`.
  virtual void Kirim(int pilihan) { Run(PlayAudioWithDelay(pilihan)); }
  void Duplikat();
};

}  // namespace game
