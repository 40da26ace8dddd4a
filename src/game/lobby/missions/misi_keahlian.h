/*
 * Supplies the rank missions to DaftarMisi. A single saved rank number is compared with a goal
 * that rises by five for each mission, while the index also yields the title, the sub-level
 * numeral and the coin reward.
 */
#pragma once

#include "game/common/keys.h"
#include "game/lobby/missions/daftar_misi.h"
#include "game/lobby/ranking/peringkat_manager.h"

namespace game {

// One mission for each sub-level of each rank title, paid in coins.
class MisiKeahlian : public DaftarMisi {
 public:
  int hadiahAwal = 2500;
  int kenaikanPerMisi = 500;
  static constexpr const auto& namaPeringkat = kNamaPeringkat;

  static inline const keys::Int& PANGKAT_KEY = keys::kPangkat;

  // The win missions are numbered from 0, five for each fighter, so they stay below 105 only while
  // the roster has at most 21 fighters.
  MisiKeahlian()
      : DaftarMisi({.jumlahMisi = namaPeringkat.size() * kMisiPerKelompok,
                    .nomorPertama = 105,
                    .mataUang = Currency::Coin,
                    .statusSelesai = "Misi selesai!"}) {}

 private:
  // Index 0 needs rank 1, index 4 needs 21, and index 5, the first of the next title, needs 26.
  static int targetPangkat(int index) { return 1 + 5 * index; }

  bool CekKondisiMisi(int index) const override {
    return PANGKAT_KEY.Read(prefs()) >= targetPangkat(index);
  }

  // Index 7 pays 2500 + 500 * 7 = 6000 coins.
  int Hadiah(int index) const override { return hadiahAwal + kenaikanPerMisi * index; }

  static std::string DapatkanNamaPangkat(int index) {
    const size_t gelar = index / kMisiPerKelompok;
    return gelar < namaPeringkat.size() ? namaPeringkat[gelar] : "Unknown";
  }

  static std::string DapatkanSubLevelRomawi(int index) {
    return std::array{"V", "IV", "III", "II", "I"}[index % kMisiPerKelompok];
  }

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
