#pragma once

#include <string>
#include <vector>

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
};

}  // namespace game
