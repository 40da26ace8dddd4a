/*
 * Turns the command line into an Options and hands it to the caller's `run`, for both the game and
 * the scripted driver. The two share one parser but differ in their options and defaults: the
 * driver stays repeatable and in memory unless told otherwise, while the game saves to the user's
 * folder and draws a new seed.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/assets.h"
#include "engine/core/fatal.h"
#include "engine/pictures/gallery.h"

namespace app {

namespace {

// A variable that is set but empty counts as unset. With only HOME=/home/ana the save goes to
// /home/ana/.local/share/arena-boran.
std::filesystem::path UserDataFolder() {
  constexpr const char* kName = "arena-boran";
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / kName;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share" / kName;
  }
  throw engine::Fatal("HOME is not set: name a data folder with --data");
}

// Nothing when only the help was asked for.
std::optional<Options> Parse(Program program, int argc, char** argv) {
  Options options;
  Launch& launch = options.launch;
  // Set before the parser is built, since it decides which options exist.
  launch.scripted = program == Program::Driver;
  std::string data;
  std::string settings;
  std::string server;
  std::array<int, 2> size{1280, 720};

  CLI::App parser(launch.scripted ? "Plays Arena Boran by script, without a window"
                                  : "Arena Boran");
  parser.add_option("--data", data, "Where the save is kept")->type_name("DIR");
  parser.add_option("--settings", settings, "Service settings to use")->type_name("FILE");
  parser.add_option("--server", server, "One server for every service")->type_name("HOST:PORT");
  // The game does not know these two, so giving it --seed or --size is a parse error.
  if (launch.scripted) {
    parser.add_option("--seed", launch.seed, "Of every random draw");
    // Takes the form 1280x720, and the range holds for each of the two numbers.
    parser.add_option("--size", size, "Of the screen")
        ->delimiter('x')
        ->check(CLI::Range(200, 4096));
  }
  try {
    // Other parse errors pass through to Main, which prints them and fails.
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(parser.help().c_str(), stdout);
    return std::nullopt;
  }

  options.screenSize = {static_cast<float>(size[0]), static_cast<float>(size[1])};
  // For the driver an empty folder stays empty, which keeps the save in memory.
  launch.dataFolder = data;
  launch.picturesFolder = engine::UserPicturesFolder();
  launch.settings = settings.empty() ? game::Settings::Shipped() : game::Settings::Load(settings);
  // Has to follow the line above, which replaces the settings whole.
  if (!server.empty()) launch.settings.PointAt(server);
  if (program == Program::Game) {
    // The driver keeps the default seed of 1 unless --seed is given, so its runs repeat.
    launch.seed = std::random_device()();
    if (data.empty()) launch.dataFolder = UserDataFolder();
  }
  return options;
}

}  // namespace

int Main(Program program, int argc, char** argv, const std::function<void(Options)>& run) {
  try {
    // After --help there are no options: nothing is checked or run, and the program still
    // succeeds.
    if (std::optional<Options> options = Parse(program, argc, argv)) {
      CheckAssets();
      run(std::move(*options));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program == Program::Game ? "game" : "drive", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
