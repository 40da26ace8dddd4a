#pragma once

#include "content/ui/widgets.h"
#include "game/lobby/spins/mesin_spin.h"

namespace content {

// Fills `parent` with the cabinet, reels, lights, lever and button of `mesin`, and gives it its
// sounds. The reels show `showcase` until the first spin.
Object& AddSlotMachine(Object& parent, std::string name, MesinSpin& mesin, std::string cabinet,
                       const std::array<std::string, MesinSpin::kJumlahSlot>& showcase);

}  // namespace content
