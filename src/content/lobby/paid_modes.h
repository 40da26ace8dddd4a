#pragma once

#include "content/lobby/lobby.h"
#include "game/lobby/memuat_mode.h"

namespace content {

// Adds the tile of a mode that costs coins, and gives `mode` the panels that such modes share.
Button& AddPaidModeTile(const Lobby& lobby, ModeTile tile, std::string name, MemuatMode& mode);

}  // namespace content
