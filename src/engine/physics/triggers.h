#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class WorldShape;

// Finds trigger contacts by plain overlap tests. Box2D's sensors would miss pairs that are static,
// kinematic or asleep, and those are most of ours. Only a few triggers are looking at any time, so
// each simply tries the colliders on the layers that it meets.
class Triggers {
 public:
  // Before the bodies move: a swept trigger that has just appeared sweeps from where it is now, so
  // that it touches what it starts in even when its first step carries it out again.
  static void MarkStarts(const std::vector<Ref<Collider>>& colliders);
  void Step(const std::vector<Ref<Collider>>& colliders);

 private:
  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    int appearances = 0;

    bool operator==(const Contact& other) const;
  };

  static std::vector<Contact> FindContacts(const std::vector<Ref<Collider>>& colliders);
  static Vec2 TakeSweep(Collider& trigger);

  std::vector<Contact> contacts_;
};

}  // namespace engine
