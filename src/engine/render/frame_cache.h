#pragma once

#include <span>
#include <vector>

#include "engine/render/quad_queue.h"
#include "engine/render/sdl.h"

namespace engine {

// Keeps a frame in which little moves as two pictures of the screen's size: the whole of it, and
// what lies beneath the first quad that has changed since. A frame is then put together from the
// first, and where anything changed, from the second with only the quads from that one on drawn
// over it, or while anything beneath changes too, from everything there drawn afresh; it is not
// drawn at all when nothing changed. Where most of the screen changes, as when the view moves,
// each frame is drawn whole, straight onto the screen.
class FrameCache {
 public:
  explicit FrameCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Back to front. False when the screen would look as it does, and nothing was drawn.
  bool Draw(std::vector<Quad> quads, Color background);
  void Present();
  // From the frame drawn last.
  bool Read(const SDL_Rect* area, Uint32 format, void* pixels, int pitch);
  // Nothing drawn so far may be kept: the textures it was drawn from are gone, or the screen was.
  void Forget() { comparable_ = false; }

 private:
  void DrawStraight();
  void Keep(size_t beneath);
  void Compose();
  void DrawOn(TexturePtr& texture, std::span<const Quad> quads);
  bool Resize();

  SDL_Renderer* renderer_;
  SDL_Point size_{};
  std::vector<Quad> last_;
  // What of `last_` is not covered.
  std::vector<Quad> drawn_;
  Color background_;
  // `last_` and `background_` are what was drawn last.
  bool comparable_ = false;
  // The screen's back buffer holds them too, until it is presented.
  bool onScreen_ = false;

  // Frames in a row in which little changed.
  int calm_ = 0;
  bool kept_ = false;
  TexturePtr whole_;
  TexturePtr beneath_;
  // How many of `last_` lie in `beneath_`, and whether they are still drawn as they were then.
  size_t beneathCount_ = 0;
  bool beneathKept_ = false;
  // Whether what changed is put together from `beneath_`, or drawn afresh.
  bool fromBeneath_ = false;
  // Where anything changed since `whole_` was drawn.
  Rect changed_{};
};

}  // namespace engine
