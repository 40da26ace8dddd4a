#pragma once

#include "engine/storage/preferences.h"

// What a finished match pays and records, offline and online.
namespace game {

enum class Hasil { Winner, Defeat };
enum class Pangkat { Dipertaruhkan, Tetap };

struct Hadiah {
  int coin;
  int diamond;
};

constexpr Hadiah HadiahDuel(Hasil hasil) {
  return hasil == Hasil::Winner ? Hadiah{4300, 4} : Hadiah{3400, 2};
}

constexpr Hadiah HadiahBantai(int jumlahMusuh) {
  return {jumlahMusuh * 50 + 50, jumlahMusuh <= 10 ? 1 : 2};
}

// Credits both currencies and saves.
void Bayar(engine::Preferences& prefs, Hadiah hadiah);

// Pays `HadiahDuel`, moves the record of fighter `pilihan` and the rank, all in one save.
void BayarDuel(engine::Preferences& prefs, Hasil hasil, int pilihan, Pangkat pangkat);

}  // namespace game
