#pragma once

#include <functional>

namespace engine {

class Display;
class Game;

// Plays `game` in a window until that is closed: feeds it touches, mouse and keys, and draws it.
// A minimised game stands still, except while `othersArePlaying`.
void RunInWindow(Game& game, Display& display, std::function<bool()> othersArePlaying);

}  // namespace engine
