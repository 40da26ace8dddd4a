#pragma once

#include <functional>

#include "app/launch.h"

namespace app {

struct Options {
  Launch launch;
  engine::Vec2 screenSize{1280, 720};
};

enum class Program { Game, Driver };

// The whole of a `main`: reads the options, checks the assets and calls `run`. Whatever is fatal
// ends as one line on standard error and a non-zero status.
int Main(Program program, int argc, char** argv, const std::function<void(Options)>& run);

}  // namespace app
