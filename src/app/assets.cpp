/*
 * Finds the assets folder from the path of the running program, not the working directory, and
 * checks a compiled-in list of files against it.
 */
#include "app/assets.h"

#include "engine/core/fatal.h"

namespace app {

std::filesystem::path AssetsFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void CheckAssets() {
  static constexpr const char* kAssets[] = {
#include "asset_list.inc"
  };
  const std::filesystem::path folder = AssetsFolder();
  for (const char* asset : kAssets) {
    // With an error code, a path that cannot be read counts as missing too, instead of throwing an
    // error of its own.
    if (std::error_code ignored; !is_regular_file(folder / asset, ignored)) {
      throw engine::Fatal("missing asset: " + (folder / asset).string());
    }
  }
}

}  // namespace app
