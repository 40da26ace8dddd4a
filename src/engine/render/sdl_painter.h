#pragma once

#include <array>
#include <map>

#include "engine/pictures/picture.h"
#include "engine/render/art.h"
#include "engine/render/atlas.h"
#include "engine/render/fonts.h"
#include "engine/render/frame_cache.h"
#include "engine/render/painter.h"
#include "engine/render/quad_queue.h"
#include "engine/render/row_pictures.h"
#include "engine/render/text_layout.h"
#include "engine/ui/stage.h"

namespace engine {

// Draws a game through an SDL renderer. Everything is rasterised on first use, at the size shown.
class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& artFolder);

  // False when nothing on the screen changed, and nothing was drawn.
  bool DrawFrame(Game& game);
  FrameCache& frames() { return frames_; }
  const RowPictures& rows() const { return rows_; }

  Art& art() override { return art_; }
  void Sprite(std::string_view sprite, const Affine& place, Color color,
              std::optional<Rect> visible) override;
  void Plate(const PlateStyle& style, const Rect& area, Color color,
             std::optional<Rect> visible) override;
  void Text(std::string_view text, const TextStyle& style, const Rect& area, bool caret) override;
  void Pixels(const SharedPicture& picture, const Rect& area) override;
  void Gradient(const Rect& area, Color top, Color bottom) override;
  void Segment(Vec2 from, Vec2 to, float width, Color color) override;

 private:
  struct Glyph {
    Region region;
    Vec2 corner;
  };

  void ForgetPicturesIfStale(Game& game);
  void DrawStaged(const Staged& each);
  // False when the row is to be drawn as it is.
  bool DrawRow(std::span<const Staged> row);
  float RasterScale(const Affine& toScreen) const;
  bool InView(const Affine& toScreen, const Rect& area) const;
  void DrawLetter(const Letter& letter, const Affine& toScreen, float outline, Color color);
  Quad QuadOf(const Region& region, const Affine& toScreen, const Rect& area, Color color) const;
  void Add(const Quad& quad, const std::optional<Rect>& visible = {});

  SDL_Renderer* renderer_;
  Art art_;
  Fonts fonts_;

  Atlas atlas_;
  std::map<std::pair<const Piece*, float>, Region> sprites_;
  std::map<std::array<float, 20>, Region> plates_;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
  std::map<std::weak_ptr<const Picture>, Region, std::owner_less<>> pixels_;
  std::string picturedScene_;
  float canvasScale_ = 0;

  Staged current_{};
  // This frame's, back to front.
  std::vector<Quad> queue_;
  RowPictures rows_;
  FrameCache frames_;
};

}  // namespace engine
