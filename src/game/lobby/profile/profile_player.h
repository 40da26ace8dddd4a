#pragma once

#include "engine/ui/input_field.h"
#include "game/common/keys.h"
#include "game/common/message_panel.h"
#include "game/common/player_name.h"

namespace game {

// The player's name, and changing it for a fee.
class ProfilePlayer : public Component {
 public:
  static inline const Key<std::string>& KEY_NAMA = keys::kNamaPemain;
  // The fee is spent from this through the wallet.
  static inline const keys::Int& KEY_COIN = keys::kCoin;
  static constexpr int HARGA_UBAH_NAMA = 5000;
  static constexpr size_t MAX_HURUF = kMaxHuruf;

  // Every label that shows the name.
  std::vector<Ref<Label>> textNama;
  Ref<InputField> inputNama;
  Ref<Button> btnPerubahanNama;
  MessagePanel panelPesan;

  void OnStart() override;
  void PerbaruiNama();

 private:
  void TampilkanNama();
  void TampilkanPesan(std::string pesan, std::string_view bunyi = "sfx/deny");
};

}  // namespace game
