#pragma once

#include "game/common/message_panel.h"

namespace game {

// The looks of the fighter that `ShopKarakter` shows: buys skins and puts them in use.
class ShopKarakterSkin : public Component {
 public:
  struct Skin {
    int hargaDiamond = 0;
    // A figure's sheet; it also has a "portrait" and a standing "figure".
    std::string spriteSkin;
  };

  struct Karakter {
    std::vector<Skin> daftarSkin;
  };

  // Its first child is the diamond icon.
  Ref<Label> textHargaSkin;
  Ref<Button> btnAksiSkin;
  Ref<Label> textBtnAksiSkin;
  Ref<Button> btnNextSkin;
  Ref<Button> btnPrevSkin;
  Ref<Image> potretSkin;
  MessagePanel panelPesan;
  // Both by roster index.
  std::vector<Karakter> daftarKarakter;
  std::vector<std::string> daftarSpriteDefaultKarakter;

  void OnCreate() override;
  void OnStart() override { Refresh(); }
  void Refresh();

 private:
  static constexpr int kDefaultLook = -1;

  const std::vector<Skin>& DaftarSkin() const { return daftarKarakter[indexKarakter].daftarSkin; }
  bool skinSudahDibeli() const;
  void TampilkanSkin();
  void GantiSkin(int arah);
  void GantiSpriteSkin(const std::string& spriteBaru);
  void AksiTombol();
  void GunakanSkin();
  void BeliSkin();

  int indexKarakter = 0;
  int indexSkin = kDefaultLook;
};

}  // namespace game
