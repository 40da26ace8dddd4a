#pragma once

#include <array>

#include "game/lobby/ranking/sistem_peringkat.h"

namespace game {

// A region's place here is its index in the save and in the settings.
inline constexpr std::array kNamaWilayah{"Jawa",         "Sumatra", "Kalimantan", "Sulawesi",
                                         "Bali & Nusra", "Maluku",  "Papua"};

// The board of the player's region. A new choice counts from the next request on.
class SistemPeringkatWilayah : public SistemPeringkat {
 public:
  Ref<Object> objPanelPilihWilayah;
  Ref<Object> btnGantiWinlayah;
  std::array<Ref<Button>, kNamaWilayah.size()> btnPilihWilayah;
  Ref<Label> textWilayah;
  // Explains that the rows are still those of the region before.
  Ref<Object> objInfoPindah;

  SistemPeringkatWilayah() : SistemPeringkat(1000) {}

  void OnStart() override;
  void PilihWilayah(int pilihan);

 private:
  const std::string& UrlAPI() const override;
  void TampilkanPilihan(bool sudahMemilih);

  int wilayahPemain = 0;
  int wilayahAwal_ = 0;
};

class BayarGantiWilayah : public Component {
 public:
  static constexpr int kHarga = 87;

  Ref<Object> objPanelPilihWilayah;
  Ref<Object> btnGantiWinlayah;

  void ButtonBayarWilayah();
};

}  // namespace game
