#pragma once

#include "game/common/engine.h"

namespace game {

// Has no fields and does nothing.
class JADUL : public Component {};

}  // namespace game
