#pragma once

#include "game/common/keys.h"
#include "game/lobby/missions/daftar_misi.h"

namespace game {

// One mission for each sub-level of each rank title, paid in coins.
class MisiKeahlian : public DaftarMisi {
 public:
  static constexpr std::array kNamaPeringkat{"Private", "Corporal", "Sergeant", "Lieutenant",
                                             "Captain"};

  int hadiahAwal = 2500;
  int kenaikanPerMisi = 500;

  MisiKeahlian()
      : DaftarMisi({.jumlahMisi = kNamaPeringkat.size() * kMisiPerKelompok,
                    .nomorPertama = 105,
                    .mataUang = Currency::Coin,
                    .statusSelesai = "Misi selesai!"}) {}

 private:
  static int TargetPangkat(int index) { return 1 + 5 * index; }
  static const char* DapatkanNamaPangkat(int index) {
    return kNamaPeringkat[index / kMisiPerKelompok];
  }
  static const char* DapatkanSubLevelRomawi(int index) {
    return std::array{"V", "IV", "III", "II", "I"}[index % kMisiPerKelompok];
  }

  bool CekKondisiMisi(int index) const override {
    return keys::kPangkat.Read(prefs()) >= TargetPangkat(index);
  }

  int Hadiah(int index) const override { return hadiahAwal + kenaikanPerMisi * index; }

  std::string TeksMisi(int index) const override {
    return fmt::format("Capai pangkat {} {}.", DapatkanNamaPangkat(index),
                       DapatkanSubLevelRomawi(index));
  }

  std::string StatusBelumSelesai(int) const override { return "Belum tercapai."; }

  std::string PesanSelamat(int index) const override {
    return fmt::format("Selamat! Kamu mendapatkan {} Coin.", Hadiah(index));
  }
};

}  // namespace game
