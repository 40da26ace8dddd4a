#pragma once

#include "game/lobby/spins/mesin_spin.h"

namespace game {

// Plays for emoji. A spin that loses is a near miss.
class EventKeberuntunganSpinEmoji : public MesinSpin {
 public:
  // By emoji index.
  std::vector<std::string> itemSprites;
  Ref<Label> JumlahDiamondMerah;

  EventKeberuntunganSpinEmoji();

  void OnFrame(float) override { UpdateJumlahDiamondMerah(); }

 private:
  void UpdateJumlahDiamondMerah();
  std::vector<Hadiah> DaftarHadiah() const override;
  Hasil HasilMeleset(const std::vector<int>& pilihan) const override;
};

// Plays for the skins that `ShopKarakterSkin` sells. A skin that is won is not put in use.
class EventKeberuntunganSpinSkinkarakter : public MesinSpin {
 public:
  EventKeberuntunganSpinSkinkarakter();

 private:
  std::vector<Hadiah> DaftarHadiah() const override;
  Hasil HasilMeleset(const std::vector<int>& pilihan) const override;
};

}  // namespace game
