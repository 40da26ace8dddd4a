/*
 * A folder browser that answers one request for a picture at a time. Pick stores the callback and
 * opens the last folder visited; clicks on tiles lead to another folder or to Jawab, which closes
 * the panel and passes on the file, or nothing on cancel. Folders are listed in the background and
 * filled in over several frames by a routine that has to be stopped before the list is cleared.
 */
#include "game/lobby/profile/panel_galeri.h"

#include "engine/core/text.h"

namespace game {

namespace {

// Holds a tile's picture only while the tile is in view, so a large folder costs no more than a
// small one.
class Pratinjau : public Component {
 public:
  explicit Pratinjau(std::filesystem::path file) : file_(std::move(file)) {}

  void OnStart() override {
    ubin_ = object().Get<Widget>();
    view_ = object().FindBeneath<PictureView>();
  }

  void OnFrame(float) override {
    constexpr int kSisi = 192;
    if (ubin_->scrolledAway) {
      // Dropping the request makes gambar null below, which takes the picture off the view as
      // well. Scrolling back starts a new load.
      dimuat_.reset();
    } else if (!dimuat_) {
      dimuat_ = game().Use<Gallery>().Load(file_, kSisi);
    }
    const SharedPicture gambar = dimuat_ && dimuat_->Done() ? dimuat_->Answer() : nullptr;
    // Compared first, so that Show is called only on a change and not in each frame.
    if (gambar != view_->picture()) view_->Show(gambar);
  }

 private:
  std::filesystem::path file_;
  Ref<Widget> ubin_;
  Ref<PictureView> view_;
  std::optional<Pending<SharedPicture>> dimuat_;
};

// The end of a long name says the most.
std::string Ekor(std::string_view nama, size_t huruf) {
  // Counted in code points, so no character is cut apart. With a limit of 18, a name of 25 becomes
  // the ellipsis and its last 17.
  const std::u32string utuh = DecodeUtf8(nama);
  return EncodeUtf8(utuh.size() <= huruf ? utuh : U"…" + utuh.substr(utuh.size() - huruf + 1));
}

}  // namespace

void PanelGaleri::OnStart() {
  folder_ = game().Use<Gallery>().startFolder();
  btnNaik->clicked.Connect(*this, [this] { BukaFolder(folder_.parent_path()); });
  btnBatal->clicked.Connect(*this, [this] { Jawab(std::nullopt); });
}

void PanelGaleri::Pick(std::string title, std::string mimeFilter, Answer answer) {
  judul->text = std::move(title);
  mimeFilter_ = std::move(mimeFilter);
  answer_ = std::move(answer);
  panelAsal->SetActive(false);
  panel->SetActive(true);
  BukaFolder(folder_);
}

// Taken by value: the path may come from a tile that Kosongkan destroys further down.
void PanelGaleri::BukaFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  textFolder->text = Ekor(folder_.native(), 64);
  // The root has no relative part, so the way up ends there.
  btnNaik->SetInteractable(folder_.has_relative_path());
  Kosongkan();
  pengisian_ = Run(IsiDaftar());
}

Routine PanelGaleri::IsiDaftar() {
  constexpr size_t kUbinPerFrame = 60;
  const Pending<Gallery::Listing> dibaca = game().Use<Gallery>().List(folder_, mimeFilter_);
  while (!dibaca.Done()) co_await NextFrame();
  const Gallery::Listing& isi = dibaca.Answer();
  objKosong->SetActive(isi.empty());
  for (size_t i = 0; i < isi.size();) {
    // The inner loop advances the outer index: 150 entries are added as 60, 60 and 30, with a
    // frame between the batches.
    for (const size_t batas = std::min(i + kUbinPerFrame, isi.size()); i < batas; ++i) {
      TambahUbin(isi[i]);
    }
    // Tells the new tiles whether they are in view before they ask for their pictures.
    daftar->ArrangeRows();
    co_await NextFrame();
  }
}

void PanelGaleri::TambahUbin(const Gallery::Entry& entry) {
  Object& ubin = daftar->object().Spawn(entry.isFolder ? ubinFolder : ubinGambar);
  ubin.FindChild("nama")->Get<Label>().text = Ekor(entry.path.filename().native(), 18);
  if (!entry.isFolder) ubin.Add<Pratinjau>(entry.path);
  ubin.Get<Button>().clicked.Connect(
      *this, [this, entry] { entry.isFolder ? BukaFolder(entry.path) : Jawab(entry.path); });
}

void PanelGaleri::Kosongkan() {
  // A routine left running would go on adding the old folder's tiles to the new list.
  pengisian_.Stop();
  daftar->object().DestroyChildren();
  objKosong->SetActive(false);
}

void PanelGaleri::Jawab(std::optional<std::filesystem::path> file) {
  Kosongkan();
  panel->SetActive(false);
  panelAsal->SetActive(true);
  // The callback is moved out before it is called, so it runs once at most, and a new Pick made
  // from within it keeps its own answer.
  if (const Answer answer = std::exchange(answer_, {})) answer(std::move(file));
}

}  // namespace game
