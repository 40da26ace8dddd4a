/*
 * Fetches a leaderboard, posts the player's own entry if it earns a place, and draws the rows over
 * several frames. OnStart fills sendiri_ before it starts KirimDataSendiri, because the routines
 * post that entry and look for it on the board. Each successful fetch replaces daftarPemain and
 * hands a copy to a drawing routine. A successful post starts a second fetch, so that the rows can
 * take in the new entry. Derived classes supply the URL and may change how names appear.
 */
#include "game/lobby/ranking/sistem_peringkat.h"

#include "engine/web/uuid.h"
#include "engine/web/web_client.h"
#include "game/common/keys.h"
#include "game/common/player_name.h"
#include "game/common/settings.h"
#include "game/lobby/ranking/kata_kotor.h"
#include "game/lobby/ranking/peringkat_manager.h"

namespace game {

namespace {

constexpr Color kMerah{1, 0, 0};
constexpr Color kKuning{1, 0.92156863f, 0.015686275f};
// A full board is built over several frames, so that the lobby does not stutter.
constexpr size_t kBarisPerFrame = 500;

// The id is made and saved on first use and then reused, because the player's own row is found by
// id and not by name, which others may share.
std::string idUnikPemain(Preferences& prefs) {
  if (keys::kIdUnik.Read(prefs).empty()) {
    keys::kIdUnik.Write(prefs, NewUuid());
    prefs.Save();
  }
  return keys::kIdUnik.Read(prefs);
}

}  // namespace

void SistemPeringkat::OnStart() {
  sendiri_ = {idUnikPemain(prefs()), NamaDiPapan(PublicName(game())), keys::kPangkat.Read(prefs())};
  Run(KirimDataSendiri());
}

Routine SistemPeringkat::KirimDataSendiri() {
  // The whole fetch must finish first, as the check below needs the sorted list. If the first
  // fetch fails, the list is empty and the entry is still posted.
  co_await AmbilDataDariSheet();
  // The list is sorted and cut to size, so its last entry has the fewest points. A tie does not
  // get in: if a full board ends at 310, a player with 310 is turned away and one with 311 is
  // posted.
  if (daftarPemain.size() >= jumlahMaksPeringkat &&
      daftarPemain.back().pangkat >= sendiri_.pangkat) {
    log().Info("Jumlah pemain sudah mencapai batas, dan pangkat tidak cukup tinggi untuk masuk.");
    co_return;
  }
  const WebRequest request =
      game().Use<WebClient>().Post(UrlAPI(), TulisPemain(sendiri_), "application/json");
  while (!request.Done()) co_await NextFrame();
  if (!request.Answer().Ok()) {
    log().Info("Gagal kirim data: " + request.Answer().error);
    co_return;
  }
  log().Info("Berhasil kirim data: " + Excerpt(request.Answer().text));
  Run(AmbilDataDariSheet());
}

Routine SistemPeringkat::AmbilDataDariSheet() {
  constexpr const char* kGagal = "Peringkat belum bisa dimuat.\nCoba lagi nanti, ya!";
  const WebRequest request = game().Use<WebClient>().Get(UrlAPI());
  while (!request.Done()) co_await NextFrame();
  if (!request.Answer().Ok()) {
    log().Info("Gagal ambil data: " + request.Answer().error);
    textInfoProses->text = kGagal;
    co_return;
  }
  daftarPemain.clear();
  std::optional<std::vector<Pemain>> data = BacaListPemain(request.Answer().text);
  if (!data) {
    log().Info("Gagal ambil data: jawaban server tidak dikenali");
    textInfoProses->text = kGagal;
    co_return;
  }
  objInfoProses->SetActive(false);
  daftarPemain = std::move(*data);
  // Sorting must come before the cut, or the resize could drop high ranks. Being stable, the sort
  // leaves players with equal points in the order the server sent them.
  std::ranges::stable_sort(daftarPemain, std::greater(), &Pemain::pangkat);
  daftarPemain.resize(std::min(daftarPemain.size(), jumlahMaksPeringkat));
  // A drawing may still be under way from the fetch before. Left running, it would add its rows to
  // the same container as the new one.
  penampil_.Stop();
  penampil_ = Run(TampilkanPeringkat(daftarPemain));
}

// Takes the list by value, because the routine pauses between batches and a new fetch may clear
// daftarPemain meanwhile.
Routine SistemPeringkat::TampilkanPeringkat(std::vector<Pemain> daftar) {
  co_await NextFrame();
  tempatKontainerTeks->DestroyChildren();
  // When the player is not on the board, the search ends at the end of the list and posisi equals
  // its size.
  const size_t posisi = std::ranges::find(daftar, sendiri_.id, &Pemain::id) - daftar.begin();
  if (posisi < daftar.size()) {
    TambahBaris(fmt::format("Kamu berada di peringkat ke-{0} dari {1} pemain", posisi + 1,
                            jumlahMaksPeringkat),
                kKuning);
  } else {
    TambahBaris(
        fmt::format("Pangkatmu belum cukup tinggi untuk masuk {0} besar.", jumlahMaksPeringkat),
        kMerah);
  }
  for (size_t nomor = 1; nomor <= daftar.size(); ++nomor) {
    const Pemain& pemain = daftar[nomor - 1];
    TambahBaris(
        fmt::format("{0}. {1} - Pangkat: {2}", nomor, NamaDiPapan(pemain.nama), pemain.pangkat),
        pemain.id == sendiri_.id ? kKuning : kWhite, spriteLencana.at(IndeksGelar(pemain.pangkat)));
    if (nomor % kBarisPerFrame == 0) co_await NextFrame();
  }
}

void SistemPeringkat::TambahBaris(std::string teks, Color warna, std::string lencana) {
  const Object& baris = tempatKontainerTeks->Spawn(prefabTeksNamaPemain);
  auto& label = baris.FindChild("teks")->Get<Label>();
  label.text = std::move(teks);
  label.style.color = warna;
  if (!lencana.empty()) baris.FindChild("lencana")->Get<Image>().sprite = std::move(lencana);
}

const std::string& SistemPeringkatGlobal::UrlAPI() const { return game().Use<Settings>().urlAPI; }

// Runs on the player's own name before it is posted and on each name as it is drawn, so names that
// others posted are filtered too.
std::string SistemPeringkatGlobal::NamaDiPapan(std::string nama) const {
  return FilterKataKotor(nama);
}

}  // namespace game
