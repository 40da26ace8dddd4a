/*
 * Reads the active fighter from the preferences at the end of each frame, so a new choice of
 * fighter or skin appears without any notification.
 */
#include "game/lobby/panggung_lobby.h"

#include "game/common/keys.h"
#include "game/common/roster.h"

namespace game {

void PanggungLobby::OnFrameEnd(float) {
  const int karakter = keys::kKarakterAktif.Read(prefs());
  // Guards the roster lookup; without a valid index the figure is hidden and the label asks for a
  // choice.
  const bool chosen = IsIndexOf(kRoster, karakter);
  figur->object().SetActive(chosen);
  namaJagoan->text = chosen ? kRoster[karakter].name : "Pilih karakter";
  if (chosen) figur->sheet = *wardrobe.Worn(prefs());
}

}  // namespace game
