#include "game/lobby/profile/profile_player.h"

#include "game/common/keys.h"
#include "game/common/player_name.h"
#include "game/common/wallet.h"

namespace game {

void ProfilePlayer::OnStart() {
  TampilkanNama();
  btnPerubahanNama->clicked.Connect(*this, [this] { PerbaruiNama(); });
  inputNama->characterLimit = kMaxHuruf;
}

void ProfilePlayer::PerbaruiNama() {
  const std::string nama = TidyName(inputNama->text);
  if (nama.empty()) return TampilkanPesan("Nama tidak boleh kosong!");
  if (NameLength(nama) > kMaxHuruf) {
    return TampilkanPesan(fmt::format("Nama maksimal {} huruf!", kMaxHuruf));
  }
  if (!Wallet(prefs()).Spend(Currency::Coin, kHargaUbahNama)) {
    return TampilkanPesan(fmt::format("Koin tidak cukup! Dibutuhkan {} koin.", kHargaUbahNama));
  }
  keys::kNamaPemain.Write(prefs(), nama);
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
