#include "game/common/wardrobe.h"

#include "game/common/engine.h"

namespace game {

const std::string* Wardrobe::Find(int karakter, int skin) const {
  if (skin == -1) {
    const auto& looks = daftarSpriteDefaultKarakter;
    return IsIndexOf(looks, karakter) ? &looks[karakter] : nullptr;
  }
  if (!IsIndexOf(daftarSpriteSkinKarakter, karakter)) return nullptr;
  const auto& skins = daftarSpriteSkinKarakter[karakter].daftarSkin;
  return IsIndexOf(skins, skin) ? &skins[skin] : nullptr;
}

}  // namespace game
