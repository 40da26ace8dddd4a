#pragma once

#include "game/common/keys.h"
#include "game/common/wallet.h"
#include "game/lobby/ranking/peringkat_manager.h"

namespace game {

// The developer panel. It opens for a player whose name is the settings' developer code.
class Cheat : public Component {
 public:
  Ref<Object> objPanelCheat;

  void ButtonBukaMenuCheat();
  void TambahCoin(int jumlah) { Tambah(Currency::Coin, jumlah); }
  void TambahDiamond(int jumlah) { Tambah(Currency::Diamond, jumlah); }

 private:
  void Tambah(Currency currency, int jumlah);
};

class CheatPangkatUI : public Component {
 public:
  Ref<game::PeringkatManager> PeringkatManager;
  Ref<Button> btnTambah10Pangkat;
  Ref<Button> btnKurang10Pangkat;

  static inline const keys::Int& PANGKAT_KEY = keys::kPangkat;

  void OnStart() override;
  void UbahPangkat(int jumlah);
};

}  // namespace game
