#pragma once

#include <cstdio>

#include "engine/pictures/picture.h"

// What the picture formats share. For this folder's source files only.
namespace engine {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, CloseFile>;

// Asked before any memory is taken for a size that a file declares.
constexpr bool IsSaneSize(uint64_t width, uint64_t height) {
  constexpr uint64_t kLongestSide = 32'768;
  constexpr uint64_t kMostPixels = 52'000'000;
  return width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
}

// A PNG is decoded whole, however small it is shown. No phone writes one larger than its
// ordinary 12-megapixel photo or its screen; far larger ones cost every load a second or more.
constexpr bool IsSanePngSize(uint64_t width, uint64_t height) {
  constexpr uint64_t kLongestSide = 8'192;
  constexpr uint64_t kMostPixels = 4'096 * 4'096;
  return width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
}

std::optional<Picture> DecodePng(const std::filesystem::path& file);
// May decode at a fraction of the full size, but with no less than `longestSide` on the longer one.
std::optional<Picture> DecodeJpeg(const std::filesystem::path& file, int longestSide);

}  // namespace engine
