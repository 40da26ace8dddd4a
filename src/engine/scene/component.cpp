/*
 * Gives a component its way to the game's shared parts through the object that holds it, and
 * starts routines owned by the component, which end once it expires.
 */
#include "engine/scene/component.h"

#include "engine/scene/game.h"

namespace engine {

namespace {

// Both parameters are taken by value, so they stay in the coroutine's frame during the wait.
Routine CallAfter(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

Game& Component::game() const { return object_->game(); }
Scene& Component::scene() const { return game().scene(); }
Preferences& Component::prefs() const { return game().prefs(); }
Random& Component::random() const { return game().random(); }
const Log& Component::log() const { return game().log(); }

RoutineHandle Component::Run(Routine routine) {
  return game().scheduler().Start(*this, std::move(routine));
}

RoutineHandle Component::After(double seconds, std::function<void()> call) {
  return Run(CallAfter(seconds, std::move(call)));
}

}  // namespace engine
