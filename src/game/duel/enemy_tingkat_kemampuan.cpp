/*
 * Sets the villain's speed, health, medkits and ultimate from a table row. The stored mode chooses
 * between the rank table and the classic table, and both end in Terapkan, which writes the row
 * into the linked components. It runs in OnCreate because EnemyUltimate reads its cooldown in
 * OnStart.
 */
#include "game/duel/enemy_tingkat_kemampuan.h"

#include "game/common/keys.h"

namespace game {

namespace {

using Kemampuan = EnemyTingkatKemampuan::Kemampuan;

// Spread evenly over the first 200 rank points.
constexpr int kTopPangkat = 200;
// Columns follow Kemampuan: speed, health, medkits, ultimate cooldown, ultimate damage. The rank
// ranges beside the rows come from the formula in EksekusiKemampuanEnemyRank, so adding or
// removing a row shifts them all.
constexpr Kemampuan kByRank[] = {
    {8, 1000, 3, 70, 250},   // 1 to 9
    {8, 1042, 3, 70, 258},   // 10 to 17
    {8, 1083, 3, 70, 266},   // 18 to 25
    {8, 1125, 3, 70, 275},   // 26 to 34
    {9, 1167, 4, 64, 283},   // 35 to 42
    {9, 1208, 4, 64, 291},   // 43 to 50
    {9, 1250, 4, 64, 300},   // 51 to 59
    {9, 1292, 4, 64, 308},   // 60 to 67
    {10, 1333, 5, 58, 316},  // 68 to 75
    {10, 1375, 5, 58, 325},  // 76 to 83
    {10, 1417, 5, 58, 333},  // 84 to 92
    {10, 1458, 5, 58, 341},  // 93 to 100
    {11, 1500, 6, 52, 350},  // 101 to 108
    {11, 1542, 6, 52, 358},  // 109 to 117
    {11, 1583, 6, 52, 366},  // 118 to 125
    {11, 1625, 6, 52, 375},  // 126 to 133
    {12, 1667, 6, 52, 383},  // 134 to 141
    {12, 1708, 6, 52, 391},  // 142 to 150
    {12, 1750, 6, 52, 400},  // 151 to 158
    {12, 1792, 6, 52, 408},  // 159 to 166
    {13, 1833, 6, 52, 416},  // 167 to 175
    {13, 1875, 6, 52, 425},  // 176 to 183
    {13, 1917, 7, 46, 433},  // 184 to 191
    {13, 1958, 7, 46, 441},  // 192 to 199
    {13, 2000, 8, 40, 450},  // 200 and above
};

constexpr Kemampuan kByClassicLevel[] = {
    {8, 1000, 3, 70, 250},
    {11, 1500, 5, 60, 350},
    {13, 2000, 8, 50, 450},
    {14, 5000, 20, 30, 1200},
};

}  // namespace

void EnemyTingkatKemampuan::OnCreate() {
  if (keys::kModeClassic.Read(prefs()) != 0) {
    EksekusiKemampuanEnemyClasssic();
  } else {
    EksekusiKemampuanEnemyRank();
  }
}

void EnemyTingkatKemampuan::EksekusiKemampuanEnemyRank() {
  constexpr int kLastRow = std::size(kByRank) - 1;
  // Ranks below 1 or above 200 use the first or last row, which also keeps the index inside the
  // table.
  const int pangkat = std::clamp(keys::kPangkat.Read(prefs()), 1, kTopPangkat);
  // Multiplies before dividing, since the integer division would otherwise give 0 for every rank
  // below 200. With 25 rows, rank 9 gives 8 * 24 / 199 = 0, rank 10 gives 216 / 199 = 1, and rank
  // 200 gives exactly 24.
  Terapkan(kByRank[(pangkat - 1) * kLastRow / (kTopPangkat - 1)]);
}

void EnemyTingkatKemampuan::EksekusiKemampuanEnemyClasssic() {
  const int level = keys::kKemampuanClassic.Read(prefs());
  // A level outside the table leaves the components with the values they already have.
  if (IsIndexOf(kByClassicLevel, level)) Terapkan(kByClassicLevel[level]);
}

void EnemyTingkatKemampuan::Terapkan(const Kemampuan& kemampuan) {
  if (EnemyMove) EnemyMove->kecepatan = kemampuan.kecepatan;
  if (EnemyHealth) {
    // Current and maximum health change together, so the villain starts full and its medkit
    // threshold of one half follows the new maximum.
    EnemyHealth->jumlahDarah = EnemyHealth->jumlahMaxDarah = kemampuan.darah;
    EnemyHealth->jumlahStokMedkit = kemampuan.medkit;
  }
  if (EnemyUltimate) EnemyUltimate->cd = kemampuan.cdUltimate;
  if (EnemyDmgSkillUnlimited) EnemyDmgSkillUnlimited->dmg = kemampuan.dmgUltimate;
}

}  // namespace game
