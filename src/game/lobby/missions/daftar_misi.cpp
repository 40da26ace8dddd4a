/*
 * Builds one row for each mission and keeps its label, button and icons in step with two saved
 * flags, completed and claimed. The derived class supplies goals, texts and rewards through the
 * virtual methods; this code decides when they are asked for. Rows must exist before a status is
 * shown, because TampilkanStatus looks them up in baris_ by mission index.
 */
#include "game/lobby/missions/daftar_misi.h"

#include "game/common/keys.h"

namespace game {

void DaftarMisi::OnStart() {
  BuatDaftarMisi();
  UpdateSemuaStatusMisi();
}

// The save numbers missions across lists: with nomorPertama 105, index 7 is stored under 112.
bool DaftarMisi::Selesai(int index) const {
  return keys::MisiSelesai(aturan_.nomorPertama + index).IsOn(prefs());
}

bool DaftarMisi::Diklaim(int index) const {
  return keys::MisiDiklaim(aturan_.nomorPertama + index).IsOn(prefs());
}

void DaftarMisi::BuatDaftarMisi() {
  for (int index = 0; index < aturan_.jumlahMisi; ++index) {
    Object& item = wadahMisi->Spawn(objItemMisi);
    item.FindChild("Text Misi")->Get<Label>().text = TeksMisi(index);
    item.FindChild("Text Hadiah")->Get<Label>().text = fmt::format("+{}", Hadiah(index));
    // Index 7 takes sprite 7 / 5 = 1, so gambarKelompok needs an entry for each group of five.
    item.FindChild("gambar")->Get<Image>().sprite = gambarKelompok[index / kMisiPerKelompok];
    auto& tombol = item.FindChild("Button Klaim Hadiah")->Get<Button>();
    tombol.clicked.Connect(*this, [this, index] { OnKlikTombolHadiah(index); });
    // Pushed in index order, which is what makes baris_[index] the row of that mission.
    baris_.push_back({tombol, item.FindChild("Text Status Misi")->Get<Label>(),
                      item.FindChild("siap"), item.FindChild("centang")});
  }
}

// The condition is tested only until it first holds. From then on the saved flag decides, so a
// counter that falls later cannot reopen a mission.
void DaftarMisi::UpdateSemuaStatusMisi() {
  bool adaYangSelesai = false;
  for (int index = 0; index < aturan_.jumlahMisi; ++index) {
    if (!Selesai(index) && CekKondisiMisi(index)) {
      keys::MisiSelesai(aturan_.nomorPertama + index).Write(prefs(), 1);
      adaYangSelesai = true;
    }
    TampilkanStatus(index);
  }
  if (adaYangSelesai) prefs().Save();
}

void DaftarMisi::TampilkanStatus(int index) {
  const Baris& baris = baris_[index];
  const bool selesai = Selesai(index);
  const bool diklaim = selesai && Diklaim(index);
  baris.statusMisiText->text = diklaim   ? "Hadiah sudah diklaim."
                               : selesai ? aturan_.statusSelesai
                                         : StatusBelumSelesai(index);
  baris.tombolHadiahMisi->SetInteractable(selesai && !diklaim);
  // Not dimmed: the status on it has to stay readable.
  baris.tombolHadiahMisi->object().tint = kWhite;
  baris.siap->SetActive(selesai && !diklaim);
  baris.centang->SetActive(diklaim);
}

void DaftarMisi::OnKlikTombolHadiah(int index) {
  // Read from the save again, so a repeated click on a claimed mission pays nothing.
  if (!Selesai(index) || Diklaim(index)) return;
  BeriHadiah(index);
  keys::MisiDiklaim(aturan_.nomorPertama + index).Write(prefs(), 1);
  // Comes after both the credit and the claimed flag, so that the two are stored together.
  prefs().Save();
  UpdateSemuaStatusMisi();
}

void DaftarMisi::BeriHadiah(int index) {
  Wallet(prefs()).Credit(aturan_.mataUang, Hadiah(index));
  game().speaker().Play("sfx/reward");
  panelPesanSelamat.Show(PesanSelamat(index));
}

}  // namespace game
