/*
 * Takes a spin from the press to the reveal. MulaiSpin pays, rebuilds the prize list, fixes
 * hasilSlot and saves a win, all before the reels are started. SpinSemuaSlot then times the show
 * and tells each SpinSlotRoutine through stopSlot when to land on its part of hasilSlot. The
 * routines read the same lists throughout, so isSpinning holds off the next press until they are
 * done.
 */
#include "game/lobby/spins/mesin_spin.h"

#include <numeric>

namespace game {

void MesinSpin::OnStart() {
  tombolSpin->clicked.Connect(*this, [this] { MulaiSpin(); });
  hasilTMP->text.clear();
}

void MesinSpin::MulaiSpin() {
  // The method is public, so the disabled button is not the only guard. A second spin would
  // replace the lists and the result under the running reels.
  if (isSpinning) return;
  Wallet wallet(prefs());
  if (wallet.Balance(Currency::DiamondMerah) < hargaSpin) {
    hasilTMP->text = "<color=red>Maaf, diamond merah kamu habis!</color>";
    game().speaker().Play("sfx/deny");
    return;
  }
  if (aturan_.bunyiTombolDulu) audioButtonSpin->Play();
  // The balance was just read, so this cannot fail.
  (void)wallet.Spend(Currency::DiamondMerah, hargaSpin);
  TentukanHasil();
  // On a win all reels hold the same index, so the first one names the prize. The single save
  // below covers both the payment and the prize.
  if (Menang()) hadiah_[hasilSlot[0]].kunci.Write(prefs(), 1);
  prefs().Save();
  if (!aturan_.bunyiTombolDulu) audioButtonSpin->Play();
  Run(SpinSemuaSlot());
}

void MesinSpin::MuatPilihan() {
  hadiah_ = DaftarHadiah();
  pilihan_.resize(hadiah_.size());
  std::iota(pilihan_.begin(), pilihan_.end(), 0);
  const auto dimiliki = [this](int hadiah) { return hadiah_[hadiah].kunci.IsOn(prefs()); };
  // With prizes 0 and 2 of four owned, 1 and 3 remain. If all four are owned nothing is erased, so
  // there is still something to pick from.
  if (!std::ranges::all_of(pilihan_, dimiliki)) std::erase_if(pilihan_, dimiliki);
}

void MesinSpin::TentukanHasil() {
  MuatPilihan();
  // Two draws: the first sets the chance, the second is held against it. A chance of 0.4 wins on a
  // roll of 0.3 and loses on 0.5.
  const float peluang = random().Between(aturan_.peluangTerendah, aturan_.peluangTertinggi);
  if (random().Between(0, 1) < peluang) {
    hasilSlot.fill(random().Pick(pilihan_));
  } else {
    hasilSlot = HasilMeleset(pilihan_);
  }
}

bool MesinSpin::Menang() const {
  return std::ranges::count(hasilSlot, hasilSlot[0]) == kJumlahSlot;
}

Routine MesinSpin::SpinSemuaSlot() {
  UpdateTombolSpinStatus(true);
  hasilTMP->text.clear();
  animasiMesin->SetTrigger("tarik");
  audioMesinSpin->Play();
  // Has to come before the reels start, or they would find the flags of the last spin still set
  // and stop at once.
  stopSlot.fill(false);
  for (int i = 0; i < kJumlahSlot; ++i) Run(SpinSlotRoutine(i));
  co_await Seconds(totalSpinDuration);
  // With the default times the flags are set at 10, 12, 14, 16 and 18 seconds and the result
  // follows at 20. The wait after the last flag gives that reel, which looks every 0.05 seconds,
  // time to land first.
  for (bool& stop : stopSlot) {
    stop = true;
    co_await Seconds(delayAntarSlotStop);
  }
  if (aturan_.hentikanBunyiMesin) audioMesinSpin->Stop();
  CekHasil();
  UpdateTombolSpinStatus(false);
}

Routine MesinSpin::SpinSlotRoutine(int index) {
  const Ref<Image> slot = slotImages[index];
  const Ref<Animator> gulungan = slot->object().FindAbove<Animator>();
  gulungan->SetBool("putar", true);
  while (!stopSlot[index]) {
    const int lewat =
        aturan_.putarSemuaHadiah ? random().Index(hadiah_.size()) : random().Pick(pilihan_);
    slot->sprite = hadiah_[lewat].sprite;
    co_await Seconds(0.05);
  }
  // The loop leaves whichever picture flashed last, so the decided one is set here.
  slot->sprite = hadiah_[hasilSlot[index]].sprite;
  gulungan->SetBool("putar", false);
  gulungan->SetTrigger("berhenti");
  if (aturan_.bunyiTiapSlot) audioTampilkanHasil->Play();
}

void MesinSpin::CekHasil() {
  if (!aturan_.bunyiTiapSlot) audioTampilkanHasil->Play();
  if (!Menang()) {
    hasilTMP->text = "<color=red>Coba lagi!</size></color>";
    return;
  }
  hasilTMP->text = aturan_.pesanMenang;
  audioWin->Play();
  animasiMesin->SetTrigger("menang");
}

void MesinSpin::UpdateTombolSpinStatus(bool spinning) {
  isSpinning = spinning;
  tombolSpin->SetInteractable(!spinning);
  animasiMesin->SetBool("putar", spinning);
}

}  // namespace game
