#pragma once

#include <SDL.h>

#include <memory>

// Owning pointers for SDL's things. For the engine's own source files only.
namespace engine {

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* thing) const {
    Free(thing);
  }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;

}  // namespace engine
