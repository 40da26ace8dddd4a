#pragma once

#include <array>

#include "game/common/message_panel.h"

namespace game {

// Missions that are done by opening a page.
class MisiMedsos : public Component {
 public:
  static constexpr int kJumlahMisi = 5;
  static constexpr int kHadiah = 4300;

  // The first label beneath each is its status.
  std::array<Ref<Button>, kJumlahMisi> btnMisi;
  std::array<std::string, kJumlahMisi> linkMisi;
  MessagePanel objPanelPesan;

  void OnStart() override;

 private:
  void LoadPlayerData();
  void SavePlayerData();
  void UpdateUI(int index);
  Routine JalankanAtauKlaimMisi(int index);

  std::array<bool, kJumlahMisi> misiSukses{};
  std::array<bool, kJumlahMisi> misiDiklaim{};
};

}  // namespace game
