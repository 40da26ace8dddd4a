#pragma once

#include <functional>

namespace engine {

class Display;
class Game;

// Plays `game` in a window until that is closed: feeds it touches, mouse and keys, and draws it.
// A minimised game stands still, except while `othersArePlaying`. `goOn`, when given, hears how
// long each frame kept the loop busy, and ends the game by answering false.
void RunInWindow(Game& game, Display& display, std::function<bool()> othersArePlaying,
                 std::function<bool(double busySeconds)> goOn = {});

}  // namespace engine
