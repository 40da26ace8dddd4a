/*
 * Supplies the win missions to DaftarMisi. The flat mission index is split into a fighter and a
 * tier; the fighter selects the saved counters, and the tier selects the goals and the reward from
 * three parallel tables.
 */
#pragma once

#include "game/common/keys.h"
#include "game/common/roster.h"
#include "game/lobby/missions/daftar_misi.h"

namespace game {

// Five tiers of wins for each fighter, paid in red diamonds.
class MisiGameplay : public DaftarMisi {
 public:
  using PerTingkat = std::array<int, kMisiPerKelompok>;

  PerTingkat jumlahHadiahDiamondPerMisi{5, 10, 15, 20, 30};
  PerTingkat targetMenang{10, 20, 30, 40, 50};
  PerTingkat targetMain{10, 20, 30, 40, 50};

  // The save knows a mission by its index alone, so a fighter inserted in the middle of the roster
  // would inherit the flags of the one it displaces. Adding at the end keeps them in place.
  MisiGameplay()
      : DaftarMisi({.jumlahMisi = kRosterSize * kMisiPerKelompok,
                    .nomorPertama = 0,
                    .mataUang = Currency::DiamondMerah,
                    .statusSelesai = "Misi selesai! Klaim hadiah."}) {}

 private:
  // Index 7 is fighter 1, tier 2: 30 wins in at least 30 matches, for 15 diamonds.
  static int Karakter(int index) { return index / kMisiPerKelompok; }
  static int Tingkat(int index) { return index % kMisiPerKelompok; }

  int Menang(int index) const { return keys::MenangKarakter(Karakter(index)).Read(prefs()); }

  // Both goals must be met. The row's texts mention wins only, so a targetMain above targetMenang
  // would hold a mission back without telling the player.
  bool CekKondisiMisi(int index) const override {
    return Menang(index) >= targetMenang[Tingkat(index)] &&
           keys::TotalMainKarakter(Karakter(index)).Read(prefs()) >= targetMain[Tingkat(index)];
  }

  int Hadiah(int index) const override { return jumlahHadiahDiamondPerMisi[Tingkat(index)]; }

  std::string TeksMisi(int index) const override {
    return fmt::format("Gunakan karakter {} dan menangkan pertandingan {} kali.",
                       kRoster[Karakter(index)].name, targetMenang[Tingkat(index)]);
  }

  std::string StatusBelumSelesai(int index) const override {
    const int target = targetMenang[Tingkat(index)];
    // Clamped so that 37 wins towards a goal of 10 read 10/10.
    return fmt::format("Progres - Menang: {}/{}", std::clamp(Menang(index), 0, target), target);
  }

  std::string PesanSelamat(int index) const override {
    return fmt::format("Misi {}: Kamu mendapat {} Diamond Merah!", index + 1, Hadiah(index));
  }
};

}  // namespace game
