#pragma once

#include <map>

#include "engine/render/art.h"
#include "support/playtest.h"

namespace whole_game {

// A control that a finger can come down on.
struct Target {
  engine::Object* object;
  engine::Vec2 point;
};

// The controls that are in view, lit and not covered at their middle, from front to back.
std::vector<Target> Targets(engine::Game& game);

// Watches a game for what must never happen, whatever is done to it.
class Inspector {
 public:
  // Make it after writing the save: a balance that was stored below zero may stay as it is.
  explicit Inspector(support::Playtest& play);

  // Throws at a balance below zero, a drawing that is missing or a place that is not a number.
  void Check();

 private:
  support::Playtest& play_;
  engine::Art art_;
  std::map<std::string, int> storedBalances_;
};

// Taps what a lost player would tap, until the lobby shows with nothing over it. Calls `wait` to
// let half a second pass.
testing::AssertionResult FindsTheLobby(support::Playtest& play, std::function<void()> wait = {});

}  // namespace whole_game
