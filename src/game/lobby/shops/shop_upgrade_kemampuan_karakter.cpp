/*
 * Sells ability upgrades for diamonds, one level at a time, with one card for each fighter. A
 * card's place in kartu is also the index of the fighter's upgrade key. The stored level is the
 * only state: price, text and bars are worked out from it, so both update methods must run after
 * it changes.
 */
#include "game/lobby/shops/shop_upgrade_kemampuan_karakter.h"

#include "game/lobby/shops/shop.h"

namespace game {

void ShopUpgradeKemampuanKarakter::OnStart() {
  for (int i = 0; i < std::ssize(kartu); ++i) {
    UpdateHargaUpgrade(i);
    UpdateInfoTingkatUpgrade(i);
    kartu[i].upgradebtnkarakter->clicked.Connect(*this, [this, i] { UpgradeKarakter(i); });
  }
}

int ShopUpgradeKemampuanKarakter::levelUpgrade(int karakterIndex) const {
  // The clamp keeps a stored value outside the range from giving a negative price or an overfull
  // bar.
  return std::clamp(keys::UpgradeKarakter(karakterIndex).Read(prefs()), 0, maxLevel);
}

int ShopUpgradeKemampuanKarakter::CalculateHargaUpgrade(int karakterIndex) const {
  // The price depends on the level already reached: level 0 pays just the base price, and level 2
  // pays the base plus two increments.
  return hargaAwalUpgrade + hargaTambahanUpgrade * levelUpgrade(karakterIndex);
}

void ShopUpgradeKemampuanKarakter::UpgradeKarakter(int karakterIndex) {
  const int level = levelUpgrade(karakterIndex) + 1;
  // Checked before paying, so a fighter at the top level is refused without a charge.
  if (level > maxLevel) {
    game().speaker().Play("sfx/deny");
    return TampilkanPesan("Level maksimal tercapai!");
  }
  // The price must be worked out before the new level is written, or the player would be charged
  // for the level after it.
  if (!Pay(*this, Currency::Diamond, CalculateHargaUpgrade(karakterIndex))) {
    return TampilkanPesan("Diamond tidak cukup untuk upgrade!");
  }
  keys::UpgradeKarakter(karakterIndex).Write(prefs(), level);
  UpdateHargaUpgrade(karakterIndex);
  UpdateInfoTingkatUpgrade(karakterIndex);
  TampilkanPesan(fmt::format("Upgrade berhasil! Tingkat sekarang: {}", level));
}

void ShopUpgradeKemampuanKarakter::UpdateHargaUpgrade(int karakterIndex) {
  Button& button = *kartu[karakterIndex].upgradebtnkarakter;
  LabelOf(button).text = fmt::format("Upgrade: {} Diamond", CalculateHargaUpgrade(karakterIndex));
  // Only dimmed: a press still tells why there is nothing more to buy.
  if (levelUpgrade(karakterIndex) == maxLevel) button.object().tint = {0.5f, 0.47f, 0.5f};
}

void ShopUpgradeKemampuanKarakter::UpdateInfoTingkatUpgrade(int karakterIndex) {
  const int level = levelUpgrade(karakterIndex);
  kartu[karakterIndex].infotingkatanTiapKarater->text = fmt::format("Tingkat: {}", level);
  for (Graphic* bar : kartu[karakterIndex].imgtingkatan) {
    // The cast avoids integer division, which would leave the bars empty at every level below the
    // maximum.
    bar->fill = static_cast<float>(level) / maxLevel;
  }
}

}  // namespace game
