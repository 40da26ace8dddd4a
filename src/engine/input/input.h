#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Control;
class Game;
class InputField;

// The first finger to come down, until it lifts. It is reported whatever it is over.
struct Pointer {
  bool pressed = false;
  bool held = false;
  bool released = false;
  // Pixels from the top left.
  Vec2 screen;
  // It came down on a control.
  bool onControl = false;
};

// Collects what the player does between frames and hands it to the controls as a frame begins.
// Each finger stays with the control it came down on.
class Input {
 public:
  using Finger = int64_t;

  // The keyboard's "Horizontal" axis, from -1 to 1.
  float horizontal = 0;
  Ref<InputField> focus;

  explicit Input(Game& game) : game_(game) {}

  const Pointer& pointer() const { return pointer_; }

  // Puts a finger down, or moves it.
  void Touch(Finger finger, Vec2 screen);
  void Lift(Finger finger);
  void TurnWheel(Vec2 screen, float notches);
  void Type(std::string text);
  void Backspace();
  void Submit();

  void Deliver();

 private:
  struct Grip {
    Ref<Control> control;
    Vec2 start;
    Vec2 screen;
  };

  void Press(Finger finger, Vec2 screen);
  void Move(Finger finger, Vec2 screen);
  void Release(Finger finger);
  void CancelHiddenGrips();
  void WithFocus(std::function<void(InputField&)> edit);

  Game& game_;
  std::vector<std::function<void()>> events_;
  std::map<Finger, Grip> grips_;
  std::optional<Finger> primary_;
  Pointer pointer_;
};

}  // namespace engine
