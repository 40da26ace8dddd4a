#pragma once

#include "drive/driver.h"

namespace drive {

// The simple player that the fighters are tuned with: it walks at the nearest villain with one
// thumb, and with the other presses whatever is lit, a few times a second.
class ScriptedPlayer {
 public:
  enum class Outcome { Win, Defeat, Undecided };

  explicit ScriptedPlayer(Driver& driver) : driver_(driver) {}

  // Plays one frame of an offline match.
  void Frame();
  // Until a result panel shows, or `seconds` have passed.
  Outcome Play(double seconds);
  // Holds the stick to the left (-1) or the right (1), or lets go of it (0).
  void Steer(float direction);
  double secondsPlayed() const { return frames_ * Driver::kFrameTime; }

 private:
  void Walk(const engine::Object& fighter, const engine::Object* villain);
  engine::Object* ChooseButton(const engine::Object& fighter, const engine::Object* villain);

  Driver& driver_;
  int frames_ = 0;
  float direction_ = 0;
  size_t nextAttack_ = 0;
};

}  // namespace drive
