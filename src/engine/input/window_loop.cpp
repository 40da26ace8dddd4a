/*
 * Runs the game's main loop on SDL. Each round takes in window size, events and keyboard state,
 * runs one frame with the time since the last, draws, and sleeps out the rest of the shortest
 * frame. Events only change the loop's own flags or queue up in Input, apart from window events,
 * which reach the game or the display at once. Closing the window and a false answer from `goOn`
 * both clear `open_`, so the current round still finishes before the game quits.
 */
#include "engine/input/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/render/display.h"
#include "engine/scene/game.h"
#include "engine/ui/input_field.h"

namespace engine {

namespace {

using WallClock = std::chrono::steady_clock;

// The left mouse button acts as one more finger.
constexpr Input::Finger kMouse = -1;

class WindowLoop {
 public:
  WindowLoop(Game& game, Display& display) : game_(game), input_(game.input()), display_(display) {}

  void Run(const std::function<bool()>& othersArePlaying, const std::function<bool(double)>& goOn) {
    WallClock::time_point last = WallClock::now();
    while (open_) {
      // Pumped first, or the frame after a resize would be laid out for the old size.
      SDL_PumpEvents();
      game_.screenSize = display_.Size();
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      ReadKeyboard();

      const WallClock::time_point now = WallClock::now();
      // Measured from one frame's start to the next, so drawing and sleeping count towards the
      // following frame.
      const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
      // A paused game stands still, but its services go on, so that a server does not drop it.
      game_.Frame(paused_ && !othersArePlaying() ? 0 : elapsed.count());
      // A screen on which nothing changed is left as it stands.
      if (!paused_ && display_.Draw(game_)) display_.Present();
      // Covers the frame and the drawing, with any wait in Present, but neither the event handling
      // nor the sleep.
      const std::chrono::duration<double> busy = WallClock::now() - now;
      if (goOn && !goOn(busy.count())) open_ = false;
      std::this_thread::sleep_until(now + ShortestFrame());
    }
    game_.Quit();
  }

 private:
  // A little under the screen's own period: it only binds where presenting does not wait.
  std::chrono::microseconds ShortestFrame() const {
    // Zeroed, so a failed query reads as 0 Hz and falls back to 60 below.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(display_.window()), &mode);
    // At 60 Hz this is 15,833 microseconds against a true period of 16,667; at 120 Hz it is 7,916.
    return std::chrono::microseconds(950'000 / std::max(mode.refresh_rate, 60));
  }

  Vec2 MouseAt(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(display_.window(), &width, nullptr);
    // SDL gives the mouse in window units, which differ from pixels on dense screens: with 800
    // units across 1600 pixels, x = 100 becomes 200.
    return Vec2{static_cast<float>(x), static_cast<float>(y)} *
           (game_.screenSize.x / static_cast<float>(width));
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: open_ = false; break;
      case SDL_WINDOWEVENT: HandleWindow(event.window); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
        input_.Touch(event.tfinger.fingerId,
                     Vec2{event.tfinger.x, event.tfinger.y} * game_.screenSize);
        break;
      case SDL_FINGERUP: input_.Lift(event.tfinger.fingerId); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          input_.Touch(kMouse, MouseAt(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // Motion without the button is left out, because Touch would take it for a new finger
        // coming down.
        if (event.motion.state & SDL_BUTTON_LMASK) {
          input_.Touch(kMouse, MouseAt(event.motion.x, event.motion.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input_.Lift(kMouse);
        break;
      case SDL_MOUSEWHEEL:
        input_.TurnWheel(MouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
      case SDL_TEXTINPUT: input_.Type(event.text.text); break;
      case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
      default: break;
    }
  }

  void HandleKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) input_.Backspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input_.Submit();
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    const bool paused = SDL_GetWindowFlags(display_.window()) & SDL_WINDOW_MINIMIZED;
    // Compares with the last known state, so the game hears of a change once, whichever window
    // event revealed it.
    if (std::exchange(paused_, paused) != paused) game_.Pause(paused);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) game_.prefs().Save();
    if (event.event == SDL_WINDOWEVENT_EXPOSED) display_.Refresh();
  }

  void ReadKeyboard() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool left = keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT];
    const bool right = keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT];
    const bool typing = input_.focus != nullptr;
    // Letters typed into a field must not steer the game; opposite keys held together cancel to 0.
    input_.horizontal = typing ? 0 : static_cast<float>(right - left);
    // Text input is switched only when it disagrees with the focus, not on every frame.
    if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  Game& game_;
  Input& input_;
  Display& display_;
  bool open_ = true;
  bool paused_ = false;
};

}  // namespace

void RunInWindow(Game& game, Display& display, std::function<bool()> othersArePlaying,
                 std::function<bool(double busySeconds)> goOn) {
  WindowLoop(game, display).Run(othersArePlaying, goOn);
}

}  // namespace engine
