/*
 * Decodes a JPEG file with libjpeg into upright RGBA, shrinking it on the way where the requested
 * size allows. DecodeJpeg opens the file and gives it to a Decoder that serves once: TryRead sets
 * the jump target, Read makes the library calls in the order they require, and Decode then turns
 * the pixels by the Exif orientation. A library error jumps back to TryRead and becomes an empty
 * result.
 */
#include <algorithm>
#include <csetjmp>
#include <string_view>

#include "engine/pictures/codecs.h"

// These need <cstdio> before them, and this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace engine {

namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr int kUpright = 1;

// How the camera was held, as Exif numbers it from 1 to 8.
int ExifOrientation(std::string_view marker) {
  // The length is given because the text contains zero bytes, at which a plain literal would end.
  constexpr std::string_view kSignature{"Exif\0\0", 6};
  constexpr size_t kOrientationTag = 0x112;
  constexpr size_t kEntrySize = 12;
  if (!marker.starts_with(kSignature)) return kUpright;
  const std::string_view tiff = marker.substr(kSignature.size());
  // Reads an unsigned number in the file's own byte order: 01 12 after an 'M' header and 12 01
  // otherwise both give 0x112. A read that would pass the end gives 0, so a damaged offset finds
  // nothing.
  const auto number = [tiff](size_t at, size_t bytes) {
    size_t value = 0;
    for (size_t i = 0; i < bytes && at + bytes <= tiff.size(); ++i) {
      value = value << 8 | static_cast<uint8_t>(tiff[at + (tiff[0] == 'M' ? i : bytes - 1 - i)]);
    }
    return value;
  };
  const size_t directory = number(4, 4);
  for (size_t i = 0; i < number(directory, 2); ++i) {
    // The entries follow a two-byte count: with the directory at 8, they start at 10, 22, 34 and
    // so on. The value sits 8 bytes into its entry.
    const size_t entry = directory + 2 + i * kEntrySize;
    if (number(entry, 2) == kOrientationTag) return static_cast<int>(number(entry + 8, 2));
  }
  return kUpright;
}

// Reads the source from the corner that belongs at the top left, and swaps x and y for 5 to 8.
// With orientation 6 a 3x2 picture becomes 2x3: the bottom row is read first and fills the left
// column downwards, a quarter turn clockwise.
Picture Upright(Picture source, int orientation) {
  if (orientation <= kUpright || orientation > 8) return source;
  const bool transposed = orientation >= 5;
  const bool fromRight = orientation == 2 || orientation == 3 || orientation >= 7;
  const bool fromBottom =
      orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
  Picture result(transposed ? source.height : source.width,
                 transposed ? source.width : source.height);
  for (int y = 0; y < source.height; ++y) {
    const uint8_t* row = source.Row(fromBottom ? source.height - 1 - y : y);
    for (int x = 0; x < source.width; ++x) {
      std::copy_n(row + Picture::kChannels * (fromRight ? source.width - 1 - x : x),
                  Picture::kChannels,
                  result.Row(transposed ? x : y) + Picture::kChannels * (transposed ? y : x));
    }
  }
  return result;
}

// The library reports a failure by a long jump, so all that needs freeing lives here.
class Decoder {
 public:
  Decoder() {
    info_.err = jpeg_std_error(&errors_);
    // Creating the decompressor clears its other fields but keeps err and client_data, so both are
    // set here, ready for a failure during creation itself. progress has to wait until after it.
    info_.client_data = this;
    errors_.error_exit = Fail;
    errors_.emit_message = FailWhenCutShort;
  }
  Decoder(const Decoder&) = delete;
  // Also fine when creation failed, since info_ starts zeroed and the library skips a missing
  // memory manager.
  ~Decoder() { jpeg_destroy_decompress(&info_); }

  std::optional<Picture> Decode(std::FILE* file, int longestSide) {
    if (!TryRead(file, longestSide)) return std::nullopt;
    return Upright(std::move(*picture_), orientation_);
  }

 private:
  static Decoder& Of(j_common_ptr info) { return *static_cast<Decoder*>(info->client_data); }
  // The library's default handler would exit the process. The jump runs no destructors, so the
  // functions it crosses must not own anything.
  static void Fail(j_common_ptr info) { std::longjmp(Of(info).failure_, 1); }

  // To the library that is only a warning, and it paints the rest grey.
  static void FailWhenCutShort(j_common_ptr info, int /*level*/) {
    // Other warnings are passed over, and decoding goes on.
    if (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER) Fail(info);
  }

  // A small file of thousands of progressive scans would take minutes.
  static void FailWhenEndless(j_common_ptr info) {
    constexpr int kMostScans = 64;
    if (Of(info).info_.input_scan_number > kMostScans) Fail(info);
  }

  bool TryRead(std::FILE* file, int longestSide) {
    // Gives 0 when first called and 1 after a jump. This function must still be running when Fail
    // jumps, which is why Read is called from inside it.
    if (setjmp(failure_)) return false;
    return Read(file, longestSide);
  }

  bool Read(std::FILE* file, unsigned longestSide) {
    jpeg_create_decompress(&info_);
    info_.progress = &progress_;
    jpeg_stdio_src(&info_, file);
    // Must come before the header is read, or the Exif block is skipped.
    jpeg_save_markers(&info_, kExifMarker, 0xFFFF);
    jpeg_read_header(&info_, TRUE);
    if (!IsSaneSize(info_.image_width, info_.image_height)) return false;
    if (const jpeg_marker_struct* exif = info_.marker_list) {
      orientation_ = ExifOrientation({reinterpret_cast<char*>(exif->data), exif->data_length});
    }

    info_.out_color_space = JCS_EXT_RGBA;
    // Rounding down keeps the result no smaller than asked: 4000x3000 for 900 gives 4, hence
    // 1000x750, and LoadPicture does the rest. longestSide must be above 0.
    info_.scale_denom =
        std::clamp(std::max(info_.image_width, info_.image_height) / longestSide, 1u, 8u);
    jpeg_start_decompress(&info_);
    // The output size is settled only once decompression has started.
    picture_.emplace(info_.output_width, info_.output_height);
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = picture_->Row(static_cast<int>(info_.output_scanline));
      jpeg_read_scanlines(&info_, &row, 1);
    }
    return true;
  }

  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{.progress_monitor = FailWhenEndless};
  std::jmp_buf failure_;
  std::optional<Picture> picture_;
  int orientation_ = kUpright;
};

}  // namespace

std::optional<Picture> DecodeJpeg(const std::filesystem::path& file, int longestSide) {
  const FilePtr opened(std::fopen(file.c_str(), "rb"));
  return opened ? Decoder().Decode(opened.get(), longestSide) : std::nullopt;
}

}  // namespace engine
