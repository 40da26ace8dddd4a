#pragma once

#include "game/common/message_panel.h"
#include "game/lobby/ads/siklus_iklan.h"

namespace game {

// The lobby's ad. The first one lives for the whole run, so that its cooldown outlasts a match;
// a later one hands over its widgets and goes. It needs a root object of its own.
class IklanAdmobRewardlLobby : public SiklusIklan {
 public:
  static constexpr int kCoin = 5000;
  static constexpr int kDiamond = 6;

  struct Tampilan {
    Ref<Button> btnIklanBerhadiah;
    MessagePanel panelPesanSelamat;
    std::vector<Ref<Label>> txtCdIklan;
    // Behind the cooldown, for as long as that shows.
    Ref<Object> latarCd;
    Ref<Object> panelTontonIklan;
  };

  Tampilan tampilan;
  double cdIklan = 300;

  IklanAdmobRewardlLobby();

  void OnCreate() override;
  void OnFrame(float) override;

  void TampilkanPanel();
  void PlayIklanBerhadiah();

 private:
  void AmbilAlih(Tampilan baru);
  void BeriHadiah();
  void MulaiCdIklan();
  // In real seconds; 0 or less when the next ad may be watched.
  double sisaCd() const;
  void SetTextCd(const std::string& teks);

  Ticks akhirCd_ = 0;
};

}  // namespace game
