#pragma once

namespace engine {

class Display;
class Game;

// Plays `game` in a window until that is closed: feeds it touches, mouse and keys, and draws it.
void RunInWindow(Game& game, Display& display);

}  // namespace engine
