#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Decoded pixels, in rows from the top.
struct Picture {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  // Red, green, blue and alpha, not premultiplied.
  std::vector<uint8_t> rgba;

  Picture(int width, int height)
      : width(width), height(height), rgba(size_t{kChannels} * width * height) {}

  uint8_t* Row(int y) { return &rgba[size_t{kChannels} * width * y]; }
  const uint8_t* Row(int y) const { return &rgba[size_t{kChannels} * width * y]; }
};

using SharedPicture = std::shared_ptr<const Picture>;

// Stretched to that size, which must not be empty.
Picture Resized(const Picture& source, int width, int height);

// A PNG or JPEG file, upright, and shrunk if its longer side is over `longestSide`. Nothing for a
// file that is anything else, is cut short or declares more pixels than a camera takes.
std::optional<Picture> LoadPicture(const std::filesystem::path& file, int longestSide);

// Replaces the file whole or not at all.
[[nodiscard]] bool SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine
