#pragma once

#include "engine/ui/input_field.h"
#include "game/common/message_panel.h"

namespace game {

// The player's name, and changing it for a fee.
class ProfilePlayer : public Component {
 public:
  static constexpr int kHargaUbahNama = 5000;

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
