/*
 * Reads and writes PNG files as 8-bit RGBA through libpng's simplified interface. DecodePng checks
 * the declared size between reading the header and the pixels, while SavePng writes a draft and
 * renames it over the target.
 */
#include <png.h>
#include <unistd.h>

#include "engine/pictures/codecs.h"

namespace engine {

namespace {

bool WriteToDisk(const Picture& picture, const std::filesystem::path& path) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGBA};
  const FilePtr file(std::fopen(path.c_str(), "wb"));
  // fflush hands the buffered bytes to the system and fsync waits for the disk. Both come before
  // the rename, or a power cut could leave the final name on an incomplete file.
  return file && png_image_write_to_stdio(&image, file.get(), 0, picture.rgba.data(), 0, nullptr) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<Picture> DecodePng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  if (!IsSanePngSize(image.width, image.height)) return std::nullopt;

  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  image.format = PNG_FORMAT_RGBA;
  // Or a 16-bit file that does not name its colour space comes out washed pale.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return std::nullopt;
  return picture;
}

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  // Beside the target, because a rename cannot cross file systems.
  const std::filesystem::path draft = file.string() + ".new";
  if (WriteToDisk(picture, draft) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace engine
