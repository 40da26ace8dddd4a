#pragma once

#include <string>

namespace engine {

// A new random identifier in its 36-character hyphenated form, whatever the game's seed.
std::string NewUuid();

}  // namespace engine
