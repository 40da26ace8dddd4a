#pragma once

#include <map>

#include "whole_game/screen.h"

namespace whole_game {

// The same in every run, except under --gtest_shuffle: with --gtest_repeat, that makes a long hunt
// of these tests, and --gtest_random_seed repeats what it finds.
uint64_t Seed(int variant = 0);

// Does to a game whatever a player's fingers, keyboard and window can, in no sensible order. Most
// presses are aimed at real controls, the less pressed ones first, so that it gets everywhere.
class RandomPlayer {
 public:
  // It keeps off the exit button.
  bool staysInMatch = false;

  RandomPlayer(support::Playtest& play, uint64_t seed);

  // One event, which the game meets in its next frame.
  void Act();
  // How long to let the game run before the next: often not even a frame, now and then seconds.
  double Rest();
  // Acts and rests that many times, and lets go.
  void Play(int events);
  void LetGo();

 private:
  void Press(engine::Input::Finger finger);
  void Move(engine::Input::Finger finger);
  void Lift(engine::Input::Finger finger);
  void UseKeyboard();
  void UseWindow();
  engine::Vec2 Aim();
  engine::Vec2 Anywhere();
  bool OneIn(int chances) { return random_.Index(chances) == 0; }

  support::Playtest& play_;
  engine::Input& input_;
  engine::Random random_;
  Inspector inspector_;
  std::map<engine::Input::Finger, engine::Vec2> fingers_;
  std::map<std::string, int> presses_;
};

}  // namespace whole_game
