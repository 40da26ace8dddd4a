/*
 * Turns a lost connection or a departed player into a message, but only while the match has
 * started and is undecided.
 */
#include "game/online/pengawas_koneksi.h"

#include "game/common/player_name.h"

namespace game {

bool PengawasKoneksi::MatchIsOn() const {
  return manager->SpawnKarakterPrefabs->HasStarted() && !manager->IsDecided();
}

void PengawasKoneksi::OnDisconnected(DisconnectCause cause) {
  if (!MatchIsOn()) return;
  panelLawanKeluar.Hide();
  panelTerputus.Show(fmt::format("Terputus: {}", NameOf(cause)));
}

void PengawasKoneksi::OnPlayerLeft(const RoomPlayer& player) {
  if (!MatchIsOn()) return;
  const std::string news = TidyName(player.nickname) + " keluar dari pertandingan.";
  const SpawnKarakterPrefabs& slots = *manager->SpawnKarakterPrefabs;
  const auto own = slots.OwnSeat();
  // The panel needs an empty enemy team; otherwise, or when the local player has no seat, the news
  // shows for 4 seconds.
  if (own && slots.PlayersIn(OtherTeam(own->tim)) == 0) {
    panelLawanKeluar.Show(news + " Hancurkan tower lawan untuk menang!");
  } else {
    pesanPemainKeluar.ShowFor(4, news);
  }
}

}  // namespace game
