/*
 * Compares the game's own version with one published online, in two places. The lobby's reminder
 * reads it from a page title and only shows or hides a panel. The multiplayer button reads it from
 * a document's text and, unless an update is due, goes on to pay for and load the match. Both run
 * as routines that wait frame by frame for the web request.
 */
#include "game/lobby/cek_versi.h"

#include "engine/web/links.h"
#include "engine/web/pattern.h"
#include "engine/web/web_client.h"
#include "game/common/scene_names.h"
#include "game/common/settings.h"

namespace game {

namespace {

const std::string& VersiLokal(Game& game) { return game.Use<VersiGame>().versiGameLokal; }

// Needs at least one dot: "Game 2 v1.4.2" gives "1.4.2", while a lone "7" gives nothing.
std::string CariVersi(std::string_view teks) { return FirstMatch(teks, R"(\d+(\.\d+)+)"); }

// Removes every occurrence of `bagian`, which must not be empty: an empty one would be found at 0
// again and again, and the loop would not end.
std::string Tanpa(std::string_view teks, std::string_view bagian) {
  std::string sisa;
  for (size_t at; (at = teks.find(bagian)) != teks.npos; teks.remove_prefix(at + bagian.size())) {
    sisa += teks.substr(0, at);
  }
  return sisa += teks;
}

std::string Pangkas(std::string teks) {
  constexpr const char* kSpasi = " \t\r\n\f\v";
  // In a text of nothing but spaces the search gives npos, and adding 1 wraps it to 0, so the
  // whole text is erased.
  teks.erase(teks.find_last_not_of(kSpasi) + 1);
  return teks.erase(0, teks.find_first_not_of(kSpasi));
}

// The two checks share the button, which must open the store once.
void ArahkanKeToko(Button& tombolUpdate) {
  tombolUpdate.clicked.DisconnectAll();
  tombolUpdate.clicked.Connect(tombolUpdate, [&game = tombolUpdate.game()] {
    game.Use<LinkOpener>().Open(game.Use<Settings>().linkPlaystore);
  });
}

}  // namespace

void PengingatUpdateViaDrive::OnStart() {
  textVersiGame->text = "Versi : " + VersiLokal(game());
  ArahkanKeToko(*tombolUpdate);
  Run(CekUpdate());
}

Routine PengingatUpdateViaDrive::CekUpdate() {
  const WebRequest request =
      game().Use<WebClient>().Get(game().Use<Settings>().urlVersiOnlinePengingat);
  while (!request.Done()) co_await NextFrame();
  if (!request.Answer().Ok()) {
    log().Warning("Gagal koneksi ke Drive: " + request.Answer().error);
    co_return;
  }
  std::string judul = FirstMatch(request.Answer().text, "<title>(.*?)</title>", 1);
  // The page may carry the English or the Indonesian suffix. Trimming comes last, since "Game
  // 1.4.2 - Google Docs" is left with a space at its end.
  judul = Pangkas(Tanpa(Tanpa(judul, "- Google Docs"), "- Google Dokumen"));
  const std::string versiGameGdrive = CariVersi(judul);
  log().Info("Nama File di Drive: " + Excerpt(judul));
  log().Info("Versi Terdeteksi: " + Excerpt(versiGameGdrive));
  // When the title holds no version, the panel stays as it was.
  if (!versiGameGdrive.empty()) panelUpdate->SetActive(versiGameGdrive != VersiLokal(game()));
}

void MemuatModeMultiplayer::ButtonMemuatModeMultiplayer() {
  // Further taps during a check are ignored, or each would start its own check and reach
  // BayarLaluMuat by itself.
  if (pemeriksaan_.IsRunning()) return;
  ArahkanKeToko(*tombolUpdate);
  pemeriksaan_ = Run(CekUpdate());
}

Routine MemuatModeMultiplayer::CekUpdate() {
  const WebRequest request = game().Use<WebClient>().Get(game().Use<Settings>().urlVersiOnline);
  objMemeriksa->SetActive(true);
  while (!request.Done()) co_await NextFrame();
  objMemeriksa->SetActive(false);
  if (!request.Answer().Ok()) {
    log().Warning("Gagal mengambil versi dari Google Drive. Akan diasumsikan versi cocok.");
  }
  // A failed request counts as no update, and its text is not looked at.
  const bool perluUpdate = request.Answer().Ok() && PerluUpdate(request.Answer().text);
  // Also closes a panel that an earlier check had opened.
  panelUpdate->SetActive(perluUpdate);
  if (perluUpdate) co_return;
  BayarLaluMuat(scenes::kMultiplayer, "Coin tidak mencukupi, silakan coba lain kali.");
}

bool MemuatModeMultiplayer::PerluUpdate(std::string dokumen) const {
  // The byte order mark is not among the characters Pangkas trims, so it goes first; left in
  // front, it would keep the spaces behind it from being trimmed.
  dokumen = Pangkas(Tanpa(dokumen, "\uFEFF"));
  const std::string versiGameGdrive = CariVersi(dokumen);
  const std::string& versiGameLokal = VersiLokal(game());
  log().Info("Konten mentah dari Google Docs:\n" + Excerpt(dokumen));
  log().Info("Versi dari Google Drive: " + Excerpt(versiGameGdrive));
  log().Info("Versi Lokal: " + versiGameLokal);
  // A version missing on either side lets the player through. As the comparison is by text, "1.4"
  // against "1.4.0" calls for an update.
  return !versiGameGdrive.empty() && !versiGameLokal.empty() && versiGameGdrive != versiGameLokal;
}

}  // namespace game
