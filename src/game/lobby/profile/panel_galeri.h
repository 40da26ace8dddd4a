#pragma once

#include "engine/pictures/gallery.h"
#include "engine/pictures/picture_picker.h"
#include "engine/render/picture_view.h"
#include "engine/ui/scroll_list.h"
#include "game/common/engine.h"

namespace game {

// Browses the user's folders for a picture.
class PanelGaleri : public PicturePicker {
 public:
  Ref<Object> panel;
  // Hidden meanwhile, so that two screens are not drawn on top of each other.
  Ref<Object> panelAsal;
  Ref<Label> judul;
  Ref<Label> textFolder;
  Ref<Button> btnNaik;
  Ref<Button> btnBatal;
  Ref<ScrollList> daftar;
  Ref<Object> objKosong;
  // Buttons with a label "nama". A picture's tile also has a PictureView beneath it.
  Template ubinFolder;
  Template ubinGambar;

  void OnStart() override;
  void Pick(std::string title, std::string mimeFilter, Answer answer) override;

 private:
  void BukaFolder(std::filesystem::path folder);
  Routine IsiDaftar();
  void TambahUbin(const Gallery::Entry& entry);
  void Kosongkan();
  void Jawab(std::optional<std::filesystem::path> file);

  std::filesystem::path folder_;
  std::string mimeFilter_;
  Answer answer_;
  RoutineHandle pengisian_;
};

}  // namespace game
