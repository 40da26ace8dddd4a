/*
 * Looks up a sprite sheet by fighter and skin, with null for an index out of range. Worn falls
 * back to the default look when the stored skin does not exist.
 */
#include "game/common/wardrobe.h"

#include "game/common/engine.h"
#include "game/common/keys.h"

namespace game {

// The result points into the vectors, so changing them can invalidate it.
const std::string* Wardrobe::Find(int karakter, int skin) const {
  if (skin == -1) {
    const auto& looks = daftarSpriteDefaultKarakter;
    return IsIndexOf(looks, karakter) ? &looks[karakter] : nullptr;
  }
  if (!IsIndexOf(daftarSpriteSkinKarakter, karakter)) return nullptr;
  const auto& skins = daftarSpriteSkinKarakter[karakter].daftarSkin;
  return IsIndexOf(skins, skin) ? &skins[skin] : nullptr;
}

const std::string* Wardrobe::Worn(const Preferences& prefs) const {
  const int karakter = keys::kKarakterAktif.Read(prefs);
  const std::string* skin = Find(karakter, keys::SkinAktif(karakter).Read(prefs));
  return skin ? skin : Find(karakter, -1);
}

}  // namespace game
