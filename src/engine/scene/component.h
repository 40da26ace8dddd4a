#pragma once

#include <functional>

#include "engine/core/geometry.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Game;
class Log;
class Object;
class Painter;
class Preferences;
class Random;
class Scene;

struct Collision {
  Collider& other;
  // Points away from `other`.
  Vec2 normal;
};

// A behaviour on an object. Overrides of the hooks must be public: the scene looks at them to
// know which components to call at all. `object()` cannot be used in a constructor.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }
  Game& game() const;
  Scene& scene() const;
  Preferences& prefs() const;
  Random& random() const;
  const Log& log() const;

  // Once the whole scene or template is built, active or not.
  virtual void OnCreate() {}
  // Before the first frame in which the object is active. A spawner can set fields until then.
  virtual void OnStart() {}
  // These three run in creation order, on active objects only.
  virtual void OnPhysicsStep() {}
  virtual void OnFrame(float /*dt*/) {}
  // After all updates and routines: for animators, and for whatever follows something else.
  virtual void OnFrameEnd(float /*dt*/) {}

  // A trigger contact between a collider of this object and one of `other`.
  virtual void OnContactBegin(Object& /*other*/) {}
  // Not called when `other` was destroyed.
  virtual void OnContactEnd(Object& /*other*/) {}
  virtual void OnCollision(const Collision&) {}

  // The object, or one above it, was switched on or off after creation.
  virtual void OnActiveChanged(bool /*active*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // References to the object still hold. Not called when the whole game is torn down.
  virtual void OnDestroy() {}

  // In the object's own frame. All of an object's components draw behind first, then in order.
  virtual void DrawBehind(Painter&) const {}
  virtual void Draw(Painter&) const {}

  // Runs `routine` at once up to its first wait. It goes on while the object is inactive and ends
  // when the object is destroyed.
  RoutineHandle Run(Routine routine);
  // A delayed call, in game time.
  RoutineHandle After(double seconds, std::function<void()> call);

 private:
  friend class Object;
  friend class Scene;

  Object* object_ = nullptr;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace engine
