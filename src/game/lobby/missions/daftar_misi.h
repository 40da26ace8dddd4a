#pragma once

#include "game/common/message_panel.h"
#include "game/common/wallet.h"

namespace game {

// A list of missions that each go from open to completed to claimed, and never back.
class DaftarMisi : public Component {
 public:
  // Missions come in groups of rising goals: one group for each fighter, or for each title.
  static constexpr int kMisiPerKelompok = 5;

  // A row. Beneath it: "Text Misi", "gambar" and "Button Klaim Hadiah", which holds
  // "Text Status Misi", "Text Hadiah", "siap" (shown while claimable) and "centang" (once claimed).
  Template objItemMisi;
  Ref<Object> wadahMisi;
  // One sprite for each group.
  std::vector<std::string> gambarKelompok;
  MessagePanel panelPesanSelamat;

  void OnStart() override;

 protected:
  struct Aturan {
    int jumlahMisi;
    // In the save, where the lists must not overlap.
    int nomorPertama;
    Currency mataUang;
    const char* statusSelesai;
  };

  explicit DaftarMisi(const Aturan& aturan) : aturan_(aturan) {}

  virtual bool CekKondisiMisi(int index) const = 0;
  virtual int Hadiah(int index) const = 0;
  virtual std::string TeksMisi(int index) const = 0;
  virtual std::string StatusBelumSelesai(int index) const = 0;
  virtual std::string PesanSelamat(int index) const = 0;

 private:
  struct Baris {
    Ref<Button> tombolHadiahMisi;
    Ref<Label> statusMisiText;
    Ref<Object> siap;
    Ref<Object> centang;
  };

  bool Selesai(int index) const;
  bool Diklaim(int index) const;
  void BuatDaftarMisi();
  void UpdateSemuaStatusMisi();
  void TampilkanStatus(int index);
  void OnKlikTombolHadiah(int index);
  void BeriHadiah(int index);

  Aturan aturan_;
  std::vector<Baris> baris_;
};

}  // namespace game
