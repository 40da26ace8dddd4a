#pragma once

#include "content/palette.h"

namespace content {

// Both by emoji index. A clip loops, and draws its emoji 100 units wide around the origin.
std::vector<std::string> EmojiSprites();
std::vector<Clip> EmojiClips();

}  // namespace content
