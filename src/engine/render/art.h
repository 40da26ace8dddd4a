#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/text.h"

namespace engine {

// One drawing of a sheet. Its points are measured from its pivot, with y pointing up.
struct Piece {
  std::string svg;
  Rect box;
  NameMap<Vec2> joints;
};

// The sprite sheets: SVG files in which each top-level group is a piece, with its bounds in
// `data-box` and its named points in `data-joints`. A sheet is read when it is first needed.
class Art {
 public:
  explicit Art(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // `sprite` is "<sheet>/<piece>". A sheet that cannot be read is fatal.
  const Piece* Find(std::string_view sprite);
  // So is a missing piece, here.
  const Piece& Get(std::string_view sprite);

 private:
  NameMap<Piece> ReadSheet(std::string_view name) const;

  std::filesystem::path folder_;
  NameMap<NameMap<Piece>> sheets_;
};

}  // namespace engine
