/*
 * Starts SDL's video, then makes a window, a renderer and a painter, each needing the one before.
 * Draw fills the back buffer and Present shows it. Finish and SavePng read pixels through the
 * painter's frame cache, which puts the last frame together again if it has been presented since.
 * Failing to get video, window or renderer throws Fatal.
 */
#include "engine/render/display.h"

#include <SDL_image.h>

#include "engine/core/fatal.h"
#include "engine/render/sdl_painter.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is gone, all that it held counts as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace engine {

namespace {

[[noreturn]] void FailWithoutDisplay(const std::string& reason) {
  throw Fatal("no display: " + reason);
}

class Video {
 public:
  // The driver hints must be set before SDL_InitSubSystem, which picks the driver by them. If this
  // throws, the destructor does not run, so a failed start is not followed by a quit.
  explicit Video(Display::Kind kind) {
    if (kind == Display::Kind::Offscreen) {
      // Override priority beats an SDL_VIDEODRIVER set in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Ctrl+C then ends the process as usual instead of becoming a quit event.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
      // Left to itself, SDL falls back to a window that nobody can see.
      const bool wayland = SDL_getenv("WAYLAND_DISPLAY");
      if (!wayland && !SDL_getenv("DISPLAY")) {
        FailWithoutDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
      }
      SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutDisplay(SDL_GetError());
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// Members are destroyed in reverse order, so the painter goes before the renderer, then the
// window, and SDL's video last.
struct Display::Devices {
  Video video;
  std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window;
  std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>> renderer;
  std::optional<SdlPainter> painter;

  explicit Devices(Kind kind) : video(kind) {}
};

Display::Display(Kind kind, const std::string& title, Vec2 size,
                 const std::filesystem::path& artFolder)
    : devices_(std::make_unique<Devices>(kind)) {
  const bool seen = kind == Kind::Window;
  // Hidden until there is a renderer, for which SDL may make the window anew.
  const Uint32 flags =
      SDL_WINDOW_HIDDEN | (seen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
  devices_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                          static_cast<int>(size.y), flags));
  if (!devices_->window) FailWithoutDisplay(SDL_GetError());
  // A window's frames wait for the screen's refresh; offscreen ones have none to wait for.
  devices_->renderer.reset(SDL_CreateRenderer(window(), -1, seen ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!devices_->renderer) FailWithoutDisplay(SDL_GetError());
  devices_->painter.emplace(devices_->renderer.get(), artFolder);
  if (!seen) return;
  SDL_SetWindowMinimumSize(window(), 640, 360);
  SDL_ShowWindow(window());
}

// Defined here, where Devices is complete, because unique_ptr needs that to delete it.
Display::~Display() = default;

SDL_Window* Display::window() const { return devices_->window.get(); }
SDL_Renderer* Display::renderer() const { return devices_->renderer.get(); }

Vec2 Display::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(devices_->renderer.get(), &width, &height);
  // At least 1 by 1, so that dividing by the size stays possible.
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

bool Display::Draw(Game& game) { return devices_->painter->DrawFrame(game); }
void Display::Refresh() { devices_->painter->frames().Forget(); }

size_t Display::RowsKept() const { return devices_->painter->rows().Kept(); }
void Display::Present() { devices_->painter->frames().Present(); }

// Reading a pixel back makes the renderer carry out the drawing queued before it. The last
// argument is the row length in bytes: one pixel of 4.
void Display::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  devices_->painter->frames().Read(&corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

bool Display::SavePng(const std::filesystem::path& file) {
  const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(Size().x), static_cast<int>(Size().y), 24, SDL_PIXELFORMAT_RGB24));
  // Rows may be padded, so the surface's own pitch is passed. A surface that could not be made
  // ends the chain with false.
  return shot &&
         devices_->painter->frames().Read(nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                          shot->pitch) &&
         IMG_SavePNG(shot.get(), file.c_str()) == 0;
}

}  // namespace engine
