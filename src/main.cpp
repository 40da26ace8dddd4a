/*
 * Starts the game in a window: the options shape the display and the game, and the loop then runs
 * on both.
 */
#include "app/assets.h"
#include "app/command_line.h"
#include "engine/input/window_loop.h"
#include "engine/render/display.h"
#include "engine/rooms/room_client.h"

int main(int argc, char** argv) {
  return app::Main(app::Program::Game, argc, argv, [](app::Options options) {
    // Declared before the game, so it is destroyed after it.
    engine::Display display(engine::Display::Kind::Window, "Arena Boran", options.screenSize,
                            app::AssetsFolder() / "art");
    const auto game = app::MakeGame(std::move(options.launch));
    const auto& rooms = game->Use<engine::RoomClient>();
    engine::RunInWindow(*game, display, [&rooms] { return rooms.InRoom(); });
  });
}
