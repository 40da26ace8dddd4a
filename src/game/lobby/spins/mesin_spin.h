#pragma once

#include <array>

#include "game/common/engine.h"
#include "game/common/keys.h"
#include "game/common/wallet.h"

namespace game {

// A slot machine that takes red diamonds. A spin is decided, paid and its prize saved at the press;
// the reels only reveal it, so leaving early loses nothing.
class MesinSpin : public Component {
 public:
  static constexpr int kJumlahSlot = 5;

  // Each lies beneath an animator with the flag "putar" and the trigger "berhenti".
  std::array<Ref<Image>, kJumlahSlot> slotImages;
  float totalSpinDuration = 10;
  float delayAntarSlotStop = 2;
  int hargaSpin;
  Ref<Button> tombolSpin;
  Ref<Label> hasilTMP;
  // With the flag "putar" and the triggers "tarik" and "menang".
  Ref<Animator> animasiMesin;
  Ref<SoundSource> audioMesinSpin;
  Ref<SoundSource> audioButtonSpin;
  Ref<SoundSource> audioWin;
  Ref<SoundSource> audioTampilkanHasil;

  void OnStart() override;
  void MulaiSpin();

 protected:
  struct Hadiah {
    std::string sprite;
    keys::Int kunci;
  };
  // For each reel, an index into the prizes.
  using Hasil = std::array<int, kJumlahSlot>;

  struct Aturan {
    int harga;
    // The chance to win is itself drawn, between these two.
    float peluangTerendah;
    float peluangTertinggi;
    // Whether prizes that are owned already flash past too.
    bool putarSemuaHadiah;
    // Otherwise the result is heard once, at the end.
    bool bunyiTiapSlot;
    // The press is heard before the diamonds go, rather than after.
    bool bunyiTombolDulu;
    // Cut short when the last reel stops, rather than left to play out.
    bool hentikanBunyiMesin;
    const char* pesanMenang;
  };

  explicit MesinSpin(const Aturan& aturan) : hargaSpin(aturan.harga), aturan_(aturan) {}

  // Never empty.
  virtual std::vector<Hadiah> DaftarHadiah() const = 0;
  // The reels of a spin that was not drawn as a win. Should they all match, it wins even so.
  virtual Hasil HasilMeleset(const std::vector<int>& pilihan) const = 0;

 private:
  void MuatPilihan();
  void TentukanHasil();
  bool Menang() const;
  Routine SpinSemuaSlot();
  Routine SpinSlotRoutine(int index);
  void CekHasil();
  void UpdateTombolSpinStatus(bool spinning);

  Aturan aturan_;
  std::vector<Hadiah> hadiah_;
  // The prizes not owned before this spin, or all of them when none is left.
  std::vector<int> pilihan_;
  Hasil hasilSlot{};
  std::array<bool, kJumlahSlot> stopSlot{};
  bool isSpinning = false;
};

}  // namespace game
