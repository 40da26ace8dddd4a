#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Renderer;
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
  SDL_Renderer* renderer() const;
  // In pixels.
  Vec2 Size() const;

  // False when nothing on the screen changed, and nothing was drawn.
  bool Draw(Game& game);
  // The next frame is drawn whole, as after the window was covered.
  void Refresh();
  void Present();
  // Waits until the frame is really drawn: for measuring.
  void Finish();
  // How many rows of scrolling lists are drawn from a picture of their own.
  size_t RowsKept() const;
  // What was drawn and not yet presented. False when the file cannot be written.
  bool SavePng(const std::filesystem::path& file);

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace engine
