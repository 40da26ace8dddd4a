/*
 * Fixes the palette as compile-time constants: a plain ink colour, and Tones that pair a flat
 * colour with a darker shade, flat first. The using-directive also makes the names of game visible
 * throughout content wherever this header is included.
 */
#pragma once

#include "game/common/engine.h"

namespace content {

using namespace game;

// A flat colour and its one shade.
struct Tone {
  Color flat;
  Color shade;
};

inline constexpr Color kInk = Rgb(0x2B1A1F);
inline constexpr Tone kPanel{Rgb(0x4A2C2A), Rgb(0x38211F)};
inline constexpr Tone kCream{Rgb(0xFFF4DA), Rgb(0xEBCFA6)};
inline constexpr Tone kYellow{Rgb(0xFFC72E), Rgb(0xF29D1B)};
inline constexpr Tone kOrange{Rgb(0xFF8A24), Rgb(0xDE6217)};
inline constexpr Tone kRed{Rgb(0xE8403A), Rgb(0xB82536)};
inline constexpr Tone kPink{Rgb(0xFF7BAC), Rgb(0xDD4F8C)};
inline constexpr Tone kPurple{Rgb(0x7C48C9), Rgb(0x58309C)};
inline constexpr Tone kBlue{Rgb(0x2F7FE0), Rgb(0x2159B5)};
inline constexpr Tone kTeal{Rgb(0x16B3A4), Rgb(0x0D8585)};
inline constexpr Tone kGreen{Rgb(0x5DBE3C), Rgb(0x38933C)};
inline constexpr Tone kWood{Rgb(0xA8622F), Rgb(0x7E4223)};
inline constexpr Tone kSky{Rgb(0x7FD0F2), Rgb(0x58BCEE)};

}  // namespace content
