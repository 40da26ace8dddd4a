#pragma once

#include "game/common/message_panel.h"
#include "game/lobby/ads/siklus_iklan.h"

namespace game {

// An ad that is ready when its scene starts, and rests for a while after each reward.
class IklanBerjeda : public SiklusIklan {
 public:
  // In game time.
  double cdIklanBerhadiah = 150;
  Ref<Button> btnIklanBerhadiah;
  Ref<Label> txtCd;
  MessagePanel panelPesanSelamat;

  void OnStart() override;
  void OnFrame(float) override { UpdateUI(); }

  void PlayIklanBerhadiah();

 protected:
  // In whole seconds, rounded up; 0 when ready.
  int sisaCd() const;

 private:
  void UpdateUI();
  virtual std::string TeksCd(int sisa) const = 0;
  virtual void BeriHadiah() = 0;

  Ticks akhirCd_ = 0;
};

// The prison's ad.
class IklanBerhadiah : public IklanBerjeda {
 public:
  static constexpr int kPenjaraCoins = 200;

  Ref<Object> panelPlayIklan;

  void OnCreate() override { scene().ClaimInstance(*this); }
  void BukaPanelPlayIklan();

 private:
  std::string TeksCd(int sisa) const override;
  void BeriHadiah() override;
};

// The ad beside the spin machines.
class IklanBerhadiahDiamondMerah : public IklanBerjeda {
 public:
  void OnCreate() override { scene().ClaimInstance(*this); }

 private:
  std::string TeksCd(int sisa) const override;
  void BeriHadiah() override;
};

}  // namespace game
