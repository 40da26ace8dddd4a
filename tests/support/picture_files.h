#pragma once

#include <string>

#include "engine/pictures/picture.h"

namespace support {

// Red in its top left quarter and blue elsewhere.
engine::Picture MarkedPicture(int width, int height);

// The bytes of a file.
std::string PngOf(const engine::Picture& picture);
std::string JpegOf(const engine::Picture& picture, int exifOrientation = 1);

}  // namespace support
