#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/render/display.h"

namespace drive {

// A command that could not be carried out.
class Refused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays the real game without a window, at sixty frames a second. Time moves only on command.
//
// A selector is an object's name or a label's whole text; "a/b" is a b anywhere beneath an a. It
// finds active objects only, in tree order.
class Driver {
 public:
  static constexpr double kFrameTime = 1.0 / 60;

  explicit Driver(app::Launch launch, engine::Vec2 screenSize = {1280, 720});
  Driver(Driver&&) = default;
  ~Driver();

  engine::Game& game() const { return *game_; }
  engine::Preferences& prefs() const { return game_->prefs(); }
  const std::string& SceneName() const { return game_->scene().name(); }

  // As after the welcome and the tutorial, with that fighter owned and in use.
  void BecomeRegular(int karakter = 0);

  // Loads the scene and runs its first frame.
  void Load(const std::string& scene);
  void Frame() { game_->Frame(kFrameTime); }
  void Step(double seconds);
  // Like `Step`, but no faster than the wall clock.
  void Wait(double seconds);

  std::vector<engine::Object*> AllObjects() const;
  std::vector<engine::Object*> Select(std::string_view selector) const;
  // Refused when nothing matches.
  engine::Object& First(std::string_view selector) const;
  // Works out where every widget is, so that positions and sizes can be read.
  void LayOut() const;

  // Through the real hit test, in two frames. Refused when it is covered or off the screen.
  void Tap(std::string_view selector) { Tap(First(selector)); }
  void Tap(engine::Object& target);
  // Into the focused input field, in one frame.
  void Type(std::string text);

  // Draws the frame where nobody sees it.
  engine::Display& Draw();
  void Shot(const std::filesystem::path& file);

 private:
  std::unique_ptr<engine::Game> game_;
  std::unique_ptr<engine::Display> display_;
};

std::string PathOf(const engine::Object& object);

}  // namespace drive
