#pragma once

#include "game/common/message_panel.h"
#include "game/common/wallet.h"

namespace game {

// The carousel over the roster: buys fighters and puts them in use.
class ShopKarakter : public Component {
 public:
  Ref<Button> btnGeserkanan;
  Ref<Button> btnGeserKiri;
  Ref<Button> btnKarakter;
  Ref<Label> textNamaKarakter;
  std::vector<Template> prbKarakter;
  Ref<Object> t4Spawn;
  // The preview on show.
  Ref<Object> savePrbKarakter;
  Ref<Object> panelKonfirmasiPembayaran;
  Ref<Button> btnPakaiCoin;
  Ref<Button> btnPakaiDiamond;
  int hargaCoin = 45000;
  int hargaDiamond = 82;
  MessagePanel objPanelPesan;
  // The fighter on show.
  int pilihanKarakter = 0;
  // After every refresh, with the fighter on show.
  Signal<int> ditampilkan;

  void OnCreate() override;
  void ButtonOnPanelShopKarakter();
  // '-' shows the previous fighter, '+' the next, '0' the same one.
  void Refresh(char operasi);
  void MainkanEmote();

 private:
  void AksiKarakter(int pilihan);
  void BeliDenganCoin();
  void BeliDenganDiamond();
  void Beli(Currency currency, int harga, std::string_view metode);
  void BerhasilBeliKarakter(std::string_view metode);
  void TampilkanPesan(std::string pesan);

  // The fighter that waits to be paid for, or -1.
  int indexKarakterDipilih = -1;
};

}  // namespace game
