#pragma once

// The parts of the engine that nearly every component uses, under their plain names.

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/graphic.h"
#include "engine/render/label.h"
#include "engine/scene/game.h"
#include "engine/ui/button.h"

namespace game {

using namespace engine;

// For an index that comes from the save or from another player.
template <class Items>
constexpr bool IsIndexOf(const Items& items, int index) {
  return index >= 0 && static_cast<size_t>(index) < std::size(items);
}

}  // namespace game
