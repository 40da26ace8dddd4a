#pragma once

#include <vector>

#include "engine/render/quad_queue.h"
#include "engine/render/sdl.h"

namespace engine {

// Keeps the frame drawn last in a texture of the screen's size, so that the next is drawn again
// only where it differs, and not at all where nothing changed. Where most of the screen changes, as
// when the view moves, the frame is drawn straight onto the screen instead, which saves the copy.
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
  void DrawStraight(const std::vector<Quad>& quads);
  void DrawOnTexture(const std::vector<Quad>& quads, const std::vector<Rect>& areas);
  bool Resize();

  SDL_Renderer* renderer_;
  TexturePtr texture_;
  SDL_Point size_{};
  std::vector<Quad> last_;
  Color background_;
  // `last_` and `background_` are what is on the screen or in the texture.
  bool comparable_ = false;
  // The texture holds `last_`.
  bool kept_ = false;
};

}  // namespace engine
