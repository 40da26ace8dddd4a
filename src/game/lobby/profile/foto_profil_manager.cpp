/*
 * Loads, replaces and shows the profile photo. A picked file is loaded in the background, resized
 * to the large widget, saved as a PNG and only then shown, so a failed load or save leaves the
 * former photo on screen. Both views get their own resized copy through Tampilkan.
 */
#include "game/lobby/profile/foto_profil_manager.h"

#include "engine/pictures/gallery.h"

namespace game {

namespace {

constexpr int kSisiTerpanjang = 1024;

// Stretched to the widget, at `density` pixels to one of its units.
Picture ResizeTexture(const Picture& source, const PictureView& view, float density = 1) {
  // The casts drop fractions: a widget 48.5 units wide gives 48 pixels at density 1 and 97 at
  // density 2.
  const Vec2 size = view.object().Get<Widget>().size() * density;
  return Resized(source, static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

void FotoProfilManager::OnCreate() {
  if (!game().dataFolder().empty()) fotoPath = game().dataFolder() / "foto_profil.png";
}

void FotoProfilManager::OnStart() {
  buttonPilihFoto->clicked.Connect(*this, [this] { PilihFoto(); });
  MuatFotoProfil();
}

void FotoProfilManager::MuatFotoProfil() {
  // With an error code the check doesn't throw, and a failed check counts as no photo. An empty
  // fotoPath ends here too.
  if (std::error_code ignored; !std::filesystem::exists(fotoPath, ignored)) {
    return log().Info("Belum ada foto profil disimpan.");
  }
  const std::optional<Picture> foto = LoadPicture(fotoPath, kSisiTerpanjang);
  if (!foto) return log().Warning("Gagal memuat gambar dari file.");
  Tampilkan(*foto);
  log().Info("Foto profil dimuat dari: " + fotoPath.string());
}

void FotoProfilManager::PilihFoto() {
  // The answer may come after this component is gone, so the callback holds a Ref and tests it
  // first. An empty file means that nothing was picked.
  galeri->Pick("Pilih Foto Profil", "image/*", [self = Ref(this)](const auto& file) {
    if (self && file) self->Run(self->PakaiFoto(*file));
  });
}

// The path is taken by value, because the routine goes on over later frames, when the callback's
// argument may no longer exist.
Routine FotoProfilManager::PakaiFoto(std::filesystem::path file) {
  const Pending<SharedPicture> dimuat = game().Use<Gallery>().Load(file, kSisiTerpanjang);
  while (!dimuat.Done()) co_await NextFrame();
  if (!dimuat.Answer()) co_return Tolak("Gambar itu tidak bisa dibuka.");

  const Picture foto = ResizeTexture(*dimuat.Answer(), *imageDisplay);
  // Without a data folder the photo is still shown, but not kept.
  if (!fotoPath.empty()) {
    if (!SavePng(foto, fotoPath)) co_return Tolak("Foto gagal disimpan.");
    log().Info("Foto disimpan di: " + fotoPath.string());
  }
  Tampilkan(foto);
  game().speaker().Play("sfx/pop");
}

void FotoProfilManager::Tampilkan(const Picture& foto) {
  imageDisplay->Show(std::make_shared<Picture>(ResizeTexture(foto, *imageDisplay)));
  imageBilah->Show(std::make_shared<Picture>(ResizeTexture(foto, *imageBilah, 2)));
}

void FotoProfilManager::Tolak(std::string pesan) {
  game().speaker().Play("sfx/deny");
  panelPesan.ShowFor(2, std::move(pesan));
}

}  // namespace game
