#pragma once

#include "game/fighter/fighter.h"

namespace game {

// Plays the emoji that the player owns over the fighter's head.
class PlayerPlayEmoji : public FighterPart {
 public:
  // The clip of `animator` that an emoji's clip stands in for.
  static constexpr const char* stateName = "emoji thumbal";

  Ref<Animator> animator;
  Ref<Object> objAnimEmoji;
  // Both by emoji index.
  std::vector<Clip> newClips;
  std::vector<std::string> spriteEmoji;

  void OnStart() override;

 protected:
  // Does nothing for an index that is no emoji's.
  void PlayEmoji(int pilihanEmoji);

 private:
  // How a press reaches `PlayEmoji`.
  virtual void Kirim(int pilihanEmoji) { PlayEmoji(pilihanEmoji); }
  void Refresh();
  Routine ReEnableButtonAfterDelay(Ref<Button> pembuka);
};

}  // namespace game
