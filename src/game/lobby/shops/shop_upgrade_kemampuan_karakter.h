#pragma once

#include "game/common/message_panel.h"
#include "game/fighter/upgrade.h"

namespace game {

// Sells each fighter's upgrade levels, one a press.
class ShopUpgradeKemampuanKarakter : public Component {
 public:
  static constexpr int hargaAwalUpgrade = 10;
  static constexpr int hargaTambahanUpgrade = 3;
  static constexpr int maxLevel = Upgrade::kMaxLevel;

  struct Kartu {
    Ref<Button> upgradebtnkarakter;
    Ref<Label> infotingkatanTiapKarater;
    // One bar for each thing that a level improves.
    std::vector<Ref<Graphic>> imgtingkatan;
  };

  // By roster index.
  std::vector<Kartu> kartu;
  MessagePanel objpanelpesan;

  void OnStart() override;

 private:
  int levelUpgrade(int karakterIndex) const;
  int CalculateHargaUpgrade(int karakterIndex) const;
  void UpgradeKarakter(int karakterIndex);
  void UpdateHargaUpgrade(int karakterIndex);
  void UpdateInfoTingkatUpgrade(int karakterIndex);
  void TampilkanPesan(std::string pesan) { objpanelpesan.ShowFor(2.5, std::move(pesan)); }
};

}  // namespace game
