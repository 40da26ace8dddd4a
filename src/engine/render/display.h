#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Window;

namespace engine {

class Game;

// A surface that a game is drawn on: a window, or one that nobody sees.
class Display {
 public:
  enum class Kind { Window, Offscreen };

  // Fatal when there is no display to open a window on.
  Display(Kind kind, const std::string& title, Vec2 size, const std::filesystem::path& artFolder);
  ~Display();

  SDL_Window* window() const;
  // In pixels.
  Vec2 Size() const;

  void Draw(Game& game);
  void Present();
  // Waits until the frame is really drawn: for measuring.
  void Finish();
  // What was drawn and not yet presented. False when the file cannot be written.
  bool SavePng(const std::filesystem::path& file);

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace engine
