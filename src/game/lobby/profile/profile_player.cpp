/*
 * Changes the player's name for a fee. The typed text is tidied and checked before any coins are
 * spent, and the new name is written and saved before the labels are refreshed, because they read
 * it back from the preferences.
 */
#include "game/lobby/profile/profile_player.h"

#include "game/common/wallet.h"

namespace game {

void ProfilePlayer::OnStart() {
  TampilkanNama();
  btnPerubahanNama->clicked.Connect(*this, [this] { PerbaruiNama(); });
  inputNama->characterLimit = MAX_HURUF;
}

void ProfilePlayer::PerbaruiNama() {
  const std::string nama = TidyName(inputNama->text);
  if (nama.empty()) return TampilkanPesan("Nama tidak boleh kosong!");
  // Measured on the tidied name, which is the one that gets stored.
  if (NameLength(nama) > MAX_HURUF) {
    return TampilkanPesan(fmt::format("Nama maksimal {} huruf!", MAX_HURUF));
  }
  // The last check, since it also takes the fee: a refused name costs nothing.
  if (!Wallet(prefs()).Spend(Currency::Coin, HARGA_UBAH_NAMA)) {
    return TampilkanPesan(fmt::format("Koin tidak cukup! Dibutuhkan {} koin.", HARGA_UBAH_NAMA));
  }
  KEY_NAMA.Write(prefs(), nama);
  // One save after both the payment and the name.
  prefs().Save();
  TampilkanNama();
  TampilkanPesan(fmt::format("Nama berhasil diubah menjadi {}!", nama), "sfx/buy");
  log().Info("Nama pemain diperbarui: " + PublicName(game()));
}

void ProfilePlayer::TampilkanNama() {
  for (Label* label : textNama) label->text = OwnName(prefs());
}

void ProfilePlayer::TampilkanPesan(std::string pesan, std::string_view bunyi) {
  game().speaker().Play(bunyi);
  panelPesan.ShowFor(2, std::move(pesan), MessagePanel::EarlierTimer::Runs);
}

}  // namespace game
