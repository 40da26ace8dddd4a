#pragma once

#include <filesystem>

namespace app {

// The folder `assets` beside the running program.
std::filesystem::path AssetsFolder();

// Assets load when first needed. This finds a missing one at launch instead of in mid-fight.
void CheckAssets();

}  // namespace app
