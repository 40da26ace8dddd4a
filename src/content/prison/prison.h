#pragma once

#include "content/effects.h"
#include "content/ui/panels.h"
#include "game/prison/pruwik_health.h"

namespace content::prison {

// One pixel of the prison's drawings, in world units. They are seen at their own size.
inline constexpr float kArtUnit = 1 / 40.f;
// The room that Pruwik flies about in.
inline constexpr Rect kCell{{-14.25f, -4.9f}, {14.25f, 8.5f}};

// The scene's frame, to which each of its features adds its objects, buttons and components.
struct Prison {
  Scene& scene;
  // Always active: the place for components.
  Object& root;
  Object& hud;
  // Lies over the HUD: the parent of dialogs and messages.
  Object& panels;

  // An object for one of the scene's components, named after it.
  template <class T>
  T& AddComponent(std::string name) const {
    return root.AddChild(std::move(name)).Add<T>();
  }
};

// An effect that was sized for a match, whose camera is much further away.
Template Shrunk(Template effect, float scale = 0.45f);

// A card of the bar along the bottom, counted from the left; there is room for seven. Its label
// is the child "teks".
Button& AddToolCard(const Prison& prison, int slot, std::string name, std::string icon,
                    std::string title, Tone tone);

// The features.
PruwikHealth& AddPruwik(const Prison& prison);
Animator& AddPruwikAnimator(Object& pruwik);
void AddCoins(const Prison& prison, PruwikHealth& pruwik);
void AddBombs(const Prison& prison);
void AddGuns(const Prison& prison);
void AddAd(const Prison& prison);

}  // namespace content::prison
