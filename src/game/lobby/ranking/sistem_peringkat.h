#pragma once

#include "game/common/engine.h"
#include "game/lobby/ranking/pemain.h"

namespace game {

// A leaderboard. On each visit to the lobby it fetches the board, posts the player's points if they
// earn a place, and fetches again.
class SistemPeringkat : public Component {
 public:
  Ref<Object> tempatKontainerTeks;
  // A row has the label "teks" and the picture "lencana".
  Template prefabTeksNamaPemain;
  // By title.
  std::vector<std::string> spriteLencana;
  Ref<Object> objInfoProses;
  Ref<Label> textInfoProses;
  size_t jumlahMaksPeringkat;

  void OnStart() override;

 protected:
  explicit SistemPeringkat(size_t jumlahMaks) : jumlahMaksPeringkat(jumlahMaks) {}

 private:
  // Asked as each request starts.
  virtual const std::string& UrlAPI() const = 0;
  // A name as this board posts and shows it.
  virtual std::string NamaDiPapan(std::string nama) const { return nama; }

  Routine KirimDataSendiri();
  Routine AmbilDataDariSheet();
  Routine TampilkanPeringkat(std::vector<Pemain> daftar);
  void TambahBaris(std::string teks, Color warna, std::string lencana = {});

  Pemain sendiri_;
  std::vector<Pemain> daftarPemain;
  RoutineHandle penampil_;
};

class SistemPeringkatGlobal : public SistemPeringkat {
 public:
  SistemPeringkatGlobal() : SistemPeringkat(5000) {}

 private:
  const std::string& UrlAPI() const override;
  std::string NamaDiPapan(std::string nama) const override;
};

}  // namespace game
