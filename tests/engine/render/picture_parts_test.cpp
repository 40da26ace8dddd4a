#include "engine/render/picture_parts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/assets.h"
#include "engine/render/art.h"
#include "engine/render/vector_art.h"

namespace {

using namespace engine;

// Filtering reads the neighbours of the pixel it samples, and a picture may be shown a little
// smaller than drawn, so what is left out, or drawn unblended, keeps this far from anything else.
constexpr int kReach = 2;

std::vector<std::string> PiecesOf(const std::string& sheet) {
  std::ifstream file(app::AssetsFolder() / "art" / (sheet + ".svg"));
  std::stringstream text;
  text << file.rdbuf();
  const std::string svg = text.str();
  const std::regex piece(R"re(<g id="([^"]+)" data-box)re");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), piece); it != std::sregex_iterator();
       ++it) {
    names.push_back(sheet + "/" + (*it)[1].str());
  }
  return names;
}

uint8_t AlphaAt(const SDL_Surface& picture, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

// Every picture of the arenas and of the lobby, the largest that are drawn: what is left out is
// clear all around, what is drawn unblended is solid all around, and no pixel is drawn twice.
TEST(PictureParts, LeaveOutOnlyWhatIsClearAndBlendAllButWhatIsSolid) {
  Art art(app::AssetsFolder() / "art");
  int split = 0;
  for (const char* sheet : {"arenas/kota", "arenas/desa", "arenas/pantai", "lobby"}) {
    for (const std::string& name : PiecesOf(sheet)) {
      const Piece& piece = art.Get(name);
      const SurfacePtr drawn = Rasterise(piece.svg, piece.box, 1);
      const SurfacePtr argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      const SDL_Surface& picture = *argb;
      const std::vector<PicturePart> parts = PartsToDraw(picture);
      if (parts.empty()) continue;
      ++split;

      // Which part, if any, holds each pixel.
      std::vector<int> owner(static_cast<size_t>(picture.w) * picture.h, -1);
      for (size_t i = 0; i < parts.size(); ++i) {
        const Rect& share = parts[i].share;
        const int left = std::lround(share.min.x * picture.w);
        const int right = std::lround(share.max.x * picture.w);
        const int top = std::lround(share.min.y * picture.h);
        const int bottom = std::lround(share.max.y * picture.h);
        for (int y = top; y < bottom; ++y) {
          for (int x = left; x < right; ++x) {
            int& cell = owner[static_cast<size_t>(y) * picture.w + x];
            ASSERT_EQ(cell, -1) << name << " draws " << x << "," << y << " twice";
            cell = static_cast<int>(i);
          }
        }
      }
      const auto near = [&](int x, int y, auto&& test) {
        for (int dy = -kReach; dy <= kReach; ++dy) {
          for (int dx = -kReach; dx <= kReach; ++dx) {
            const int nx = std::clamp(x + dx, 0, picture.w - 1);
            const int ny = std::clamp(y + dy, 0, picture.h - 1);
            if (!test(AlphaAt(picture, nx, ny))) return false;
          }
        }
        return true;
      };
      for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
          const int part = owner[static_cast<size_t>(y) * picture.w + x];
          if (part < 0) {
            ASSERT_TRUE(near(x, y, [](uint8_t alpha) { return alpha == 0; }))
                << name << " leaves out " << x << "," << y << " beside a pixel that shows";
          } else if (parts[part].solid) {
            ASSERT_TRUE(near(x, y, [](uint8_t alpha) { return alpha == 0xFF; }))
                << name << " draws " << x << "," << y << " unblended beside one that is not solid";
          }
        }
      }
    }
  }
  // Most of them are cut, or the test proves little.
  EXPECT_GE(split, 20);
}

}  // namespace
