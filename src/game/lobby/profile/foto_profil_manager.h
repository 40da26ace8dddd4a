#pragma once

#include "engine/pictures/picture_picker.h"
#include "engine/render/picture_view.h"
#include "game/common/message_panel.h"

namespace game {

// The profile photo: picked from the gallery and kept as a PNG of its widget's size.
class FotoProfilManager : public Component {
 public:
  Ref<PictureView> imageDisplay;
  // The small copy on the top bar.
  Ref<PictureView> imageBilah;
  Ref<Button> buttonPilihFoto;
  Ref<PicturePicker> galeri;
  MessagePanel panelPesan;

  void OnCreate() override;
  void OnStart() override;
  void PilihFoto();

 private:
  void MuatFotoProfil();
  Routine PakaiFoto(std::filesystem::path file);
  void Tampilkan(const Picture& foto);
  void Tolak(std::string pesan);

  // Empty for a game that keeps nothing on disk.
  std::filesystem::path fotoPath;
};

}  // namespace game
