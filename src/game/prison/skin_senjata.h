#pragma once

#include <string>
#include <vector>

#include "game/common/message_panel.h"

namespace game {

struct DataSkinSenjata {
  // Part of the save's keys.
  std::string namaSenjata;
  // The first is free.
  std::vector<std::string> daftarSkin;
};

// The shop. Each list has one entry for each weapon.
class SistemSkinSenjata : public Component {
 public:
  std::vector<DataSkinSenjata> semuaSenjata;
  // A row has the children "img senjata", "Button buy" and "tanda dipakai".
  std::vector<Template> prefabMenuSkin;
  std::vector<Ref<Object>> parentUI;
  std::vector<Ref<Button>> refresh;
  MessagePanel menuPesanInfo;
  int hargaPerSkin = 365;
  int tambahPerSkin = 15;
  Signal<> skinDiganti;

  void OnStart() override;

 private:
  int Harga(int skin) const { return hargaPerSkin + skin * tambahPerSkin; }
  void RefreshSemua();
  void RefreshTampilanSenjata(int idSenjata);
  void PilihSkin(int idSenjata, int skin);
  void TampilkanPesanInfo(std::string pesan, std::string_view suara);
};

// Dresses a gun in its chosen skin.
class SistemTampilanSkin : public Component, public DataSkinSenjata {
 public:
  Ref<Image> targetSprite;

  explicit SistemTampilanSkin(DataSkinSenjata data) : DataSkinSenjata(std::move(data)) {}

  void TampilkanSkinAktif();

  void OnStart() override { TampilkanSkinAktif(); }
};

}  // namespace game
