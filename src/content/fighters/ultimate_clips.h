#pragma once

#include "content/fighters/attack.h"

// The seven seconds of an ultimate. The victim stands `kUltimateGap` in front.
namespace content {

inline constexpr float kUltimateGap = 8;
inline constexpr Shape kUltimateHit = Shape::Box({15, 16});

// What sets one fighter's ultimate apart to the eye and the ear. The blows and their timing are
// the same for all.
struct UltimateLook {
  enum class Aura { Flames, Heat, Whirl, Glow, Shield };

  Aura aura = Aura::Flames;
  // Of the rings and the rays, beside the fighter's own colour.
  Color glow = kWhite;
  // What the fighter draws in while gathering power.
  std::string spark = "effects/sparkle";
  // The fighter's own thing, which flies at the victim with every blow and bursts from it at the
  // end; "prop" is whatever the skin holds.
  std::string emblem;
  float emblemSize = 1.4f;
  // Over the victim at the finisher.
  std::string finisher = "effects/explosion";
  // Called at the start.
  std::string sound = "sfx/ultimate";
};

// By roster index.
UltimateLook UltimateLookOf(int karakter);

// A flurry of five blows and a finisher, in the fighter's own colour and look.
Clip FighterUltimateClip(Color color, const UltimateLook& look);
// The villain swells to a giant and lands one blow.
Clip VillainUltimateClip(Color color);

}  // namespace content
