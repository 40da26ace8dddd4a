#include "game/lobby/panggung_lobby.h"

#include "game/common/keys.h"
#include "game/common/roster.h"

namespace game {

void PanggungLobby::OnFrameEnd(float) {
  const int karakter = keys::kKarakterAktif.Read(prefs());
  const bool chosen = IsIndexOf(kRoster, karakter);
  figur->object().SetActive(chosen);
  namaJagoan->text = chosen ? kRoster[karakter].name : "Pilih karakter";
  if (!chosen) return;
  const std::string* skin = wardrobe.Find(karakter, keys::SkinAktif(karakter).Read(prefs()));
  figur->sheet = skin ? *skin : *wardrobe.Find(karakter, -1);
}

}  // namespace game
