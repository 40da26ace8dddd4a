/*
 * Makes small test images in memory: a picture with a marked corner, and the PNG or JPEG bytes of
 * a picture.
 */
#include "support/picture_files.h"

#include <jpeglib.h>

#include "support/temp_folder.h"

namespace support {

using engine::Picture;

Picture MarkedPicture(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    uint8_t* pixel = picture.Row(y);
    for (int x = 0; x < width; ++x, pixel += Picture::kChannels) {
      // Sets red or blue, and full alpha. Halves round down, so a width of 5 has 2 red columns.
      pixel[x < width / 2 && y < height / 2 ? 0 : 2] = pixel[3] = 255;
    }
  }
  return picture;
}

std::string PngOf(const Picture& picture) {
  const TempFolder folder;
  // An empty string means that saving failed.
  return SavePng(picture, folder.Path() / "a.png") ? folder.Read("a.png") : "";
}

std::string JpegOf(const Picture& picture, int exifOrientation) {
  jpeg_error_mgr errors{};
  jpeg_compress_struct info{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = picture.width;
  info.image_height = picture.height;
  info.input_components = Picture::kChannels;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);

  unsigned char exif[] = "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0?\0\0\0";
  exif[24] = exifOrientation;
  // libjpeg takes extra markers only between starting the compression and the first scanline.
  jpeg_write_marker(&info, JPEG_APP0 + 1, exif, sizeof exif);
  for (int y = 0; y < picture.height; ++y) {
    JSAMPROW row = const_cast<uint8_t*>(picture.Row(y));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // `size` is final only after jpeg_finish_compress. The buffer that jpeg_mem_dest allocated
  // outlives the compressor and is the caller's to free.
  std::string file(bytes, bytes + size);
  std::free(bytes);
  return file;
}

}  // namespace support
