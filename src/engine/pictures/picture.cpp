/*
 * Loads a picture by trying the PNG decoder and then the JPEG one, and scales it with a filter in
 * two passes. Resized works out the weights for both axes once, then blends the source rows behind
 * each result row into a single row of sums, and blends along that row for each pixel.
 */
#include "engine/pictures/picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/pictures/codecs.h"

namespace engine {

namespace {

constexpr int kAlpha = 3;

// Premultiplied, so that the colour of clear pixels does not bleed into their neighbours.
using Sum = std::array<float, Picture::kChannels>;

// The run of source pixels behind one pixel of the result, along one axis.
struct Taps {
  int first;
  std::vector<float> weights;
};

// A tent filter: it interpolates when enlarging and averages when shrinking.
std::vector<Taps> TapsAlong(int from, int to) {
  const double step = static_cast<double>(from) / to;
  const double reach = std::max(step, 1.0);
  std::vector<Taps> axis;
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * step - 0.5;
    // Starts at the first pixel with a weight above zero. From 4 pixels to 2, step and reach are 2
    // and the first centre is 0.5, so pixels 0, 1 and 2 weigh 0.75, 0.75 and 0.25 before they are
    // scaled.
    Taps taps{std::max(static_cast<int>(std::floor(centre - reach)) + 1, 0), {}};
    float total = 0;
    for (int at = taps.first; at < from && at < centre + reach; ++at) {
      total += taps.weights.emplace_back(1 - std::abs(at - centre) / reach);
    }
    // Tents cut off at the border add up to less than the others, and would darken or fade the
    // edge without this.
    for (float& weight : taps.weights) weight /= total;
    axis.push_back(std::move(taps));
  }
  return axis;
}

void BlendRows(const Picture& source, const Taps& taps, std::vector<Sum>& blend) {
  blend.assign(source.width, {});
  for (int i = 0; i < std::ssize(taps.weights); ++i) {
    const uint8_t* pixel = source.Row(taps.first + i);
    for (Sum& sum : blend) {
      const float share = taps.weights[i] * pixel[kAlpha];
      for (int c = 0; c < kAlpha; ++c) sum[c] += share * pixel[c];
      sum[kAlpha] += share;
      pixel += Picture::kChannels;
    }
  }
}

void BlendColumns(const std::vector<Sum>& row, const Taps& taps, uint8_t* pixel) {
  Sum sum{};
  for (int i = 0; i < std::ssize(taps.weights); ++i) {
    for (int c = 0; c < Picture::kChannels; ++c) sum[c] += taps.weights[i] * row[taps.first + i][c];
  }
  // The result starts zeroed, so a clear pixel is left as it is, and the division below never
  // meets a zero.
  if (sum[kAlpha] <= 0) return;
  const auto toByte = [](float value) {
    return static_cast<uint8_t>(std::min(value + 0.5f, 255.f));
  };
  // Undoes the premultiplying. Opaque red blended equally with a clear pixel sums to 32512.5 red
  // and 127.5 alpha, which gives red 255 and alpha 128.
  for (int c = 0; c < kAlpha; ++c) pixel[c] = toByte(sum[c] / sum[kAlpha]);
  pixel[kAlpha] = toByte(sum[kAlpha]);
}

}  // namespace

Picture Resized(const Picture& source, int width, int height) {
  const std::vector<Taps> across = TapsAlong(source.width, width);
  const std::vector<Taps> down = TapsAlong(source.height, height);
  Picture result(width, height);
  std::vector<Sum> row;
  for (int y = 0; y < height; ++y) {
    BlendRows(source, down[y], row);
    for (int x = 0; x < width; ++x) {
      BlendColumns(row, across[x], result.Row(y) + x * Picture::kChannels);
    }
  }
  return result;
}

std::optional<Picture> LoadPicture(const std::filesystem::path& file, int longestSide) {
  // Reading a pipe or a device might never end.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  // The order is free: each decoder refuses the other's format from its first bytes.
  std::optional<Picture> picture = DecodePng(file);
  if (!picture) picture = DecodeJpeg(file, longestSide);
  if (!picture) return std::nullopt;

  const int side = std::max(picture->width, picture->height);
  if (side <= longestSide) return picture;
  // 4000x3000 for 1024 gives 1024x768. A 3000x2 strip for 1000 would round to no height, hence the
  // minimum of 1. The decoders' size limits keep the product within an int.
  const auto shrunk = [&](int length) { return std::max(length * longestSide / side, 1); };
  return Resized(*picture, shrunk(picture->width), shrunk(picture->height));
}

}  // namespace engine
