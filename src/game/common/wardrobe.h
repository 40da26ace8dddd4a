#pragma once

#include <string>
#include <vector>

#include "engine/storage/preferences.h"

namespace game {

struct DaftarSkinKarakter {
  std::vector<std::string> daftarSkin;
};

// The sprite sheets that the fighters can wear, by roster index.
struct Wardrobe {
  std::vector<std::string> daftarSpriteDefaultKarakter;
  std::vector<DaftarSkinKarakter> daftarSpriteSkinKarakter;

  // Skin -1 is the default look. Null when there is no such fighter or skin.
  const std::string* Find(int karakter, int skin) const;
  // What the active fighter wears. Null when no fighter is active.
  const std::string* Worn(const engine::Preferences& prefs) const;
};

}  // namespace game
