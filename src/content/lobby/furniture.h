#pragma once

#include "content/lobby/lobby.h"

// What makes the lobby's screens one family.
namespace content {

// A window's frame that leaves the top bar, and so the balances, in sight.
constexpr Place BelowBar(Vec2 size) { return {kCentre, {0, 47}, size}; }
// The frame of a screen that a menu card opens. The tall one, for long lists, grows with the
// display.
inline constexpr Place kScreen = BelowBar({1200, 594});
inline constexpr Place kTallScreen{kCentre, kScreen.at, {kScreen.size.x, -126}, {0, 1}};

// The face of a row or a tile in a list.
inline constexpr PlateStyle kCard{kCream.flat, 18, 4, kInk, 5, kCream.shade};

// Lies over the screen's title, where it hides nothing else, and goes when the screen is closed.
MessagePanel AddScreenToast(const Dialog& screen, std::string name, std::string labelName);

// A dark tag with a currency's icon and a number, scaled to the height of `place`. `name` is that
// of its label.
Label& AddAmount(Object& parent, std::string name, const Place& place, std::string icon,
                 std::string amount);
// The same for a balance, whose last digit stays put as it changes.
Label& AddBalance(Object& parent, std::string name, const Place& place, std::string icon);

// A picture in a small frame.
Image& AddPortrait(Object& parent, std::string name, const Place& place, std::string sprite);

// The badge of each rank title, lowest first.
std::vector<std::string> TitleSprites();

}  // namespace content
