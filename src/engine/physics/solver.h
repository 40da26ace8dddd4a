#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

// Keeps a Box2D world in step with the scene's bodies and solid colliders. The components hold the
// truth between steps, so no game code ever runs inside Box2D.
class Solver : b2ContactFilter, b2ContactListener {
 public:
  Solver();

  void Add(Body& body);
  void AddSolid(Collider& collider);
  void Step();
  void Interpolate(float fraction);

 private:
  struct Entry {
    Ref<Object> object;
    // Empty for scenery.
    Ref<Body> body;
    b2Body* solved = nullptr;
    // As the last step left them; a difference means that the game has moved the object.
    Vec2 position;
    float angle = 0;
    Vec2 lastMove;
  };

  struct Impact {
    Ref<Collider> a;
    Ref<Collider> b;
    Vec2 fromAToB;
  };

  Entry& EntryFor(Object& object);
  static void WriteToBox2D(Entry& entry);
  static void WriteMotion(Entry& entry);
  static void ReadFromBox2D(Entry& entry);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;

  b2World world_;
  std::vector<Entry> entries_;
  std::vector<Impact> impacts_;
};

}  // namespace engine
