/*
 * Mirrors objects that have a body or a solid collider into a Box2D world, with one entry and one
 * b2Body per object. Each step drops entries whose object is gone, writes the components' state
 * into Box2D, advances it, reads the bodies back, and only then reports collisions. BeginContact
 * merely queues impacts, because a Box2D world is locked while it steps and a collision hook may
 * want to create bodies. Lengths cross over through ToMetres and ToUnits, so 4 units are 1 m.
 */
#include "engine/physics/solver.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Box2D is tuned for things a few metres across, and caps speed at 2 m a step.
constexpr float kMetresPerUnit = 0.25f;

b2Vec2 ToMetres(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
Vec2 ToUnits(b2Vec2 v) { return Vec2{v.x, v.y} / kMetresPerUnit; }

// A mirrored object counts its angle the other way, so the sign flips here and again in
// ReadFromBox2D.
float TurnOf(const Object& object) { return object.mirrored ? -object.angle : object.angle; }

Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Box2D works the mass out anew from the fixtures whenever the body's kind changes.
void ApplyMass(b2Body& solved, float mass) {
  if (solved.GetType() != b2_dynamicBody || solved.GetMass() == mass) return;
  b2MassData data;
  solved.GetMassData(&data);
  // Inertia scales with the mass: a body of mass 2 and inertia 0.5 that is set to mass 6 gets 0.5
  // * 6 / 2 = 1.5.
  data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
  data.mass = mass;
  solved.SetMassData(&data);
}

void Report(Collider* to, Collider* other, Vec2 normal) {
  if (!to || !other) return;
  to->object().ForEachComponent([&](Component& each) {
    if (each.IsAlive()) each.OnCollision({*other, normal});
  });
}

}  // namespace

Solver::Solver() : world_(ToMetres({0, -Physics::kGravity})) {
  world_.SetContactFilter(this);
  world_.SetContactListener(this);
}

Solver::Entry& Solver::EntryFor(Object& object) {
  // An object's components are created together, so its entry is among the newest.
  const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                  [&](const Entry& each) { return each.object == &object; });
  if (found != entries_.rend()) return *found;
  Entry entry{.object = object, .position = object.Position(), .angle = TurnOf(object)};
  b2BodyDef def;
  def.position = ToMetres(entry.position);
  def.angle = Radians(entry.angle);
  entry.solved = world_.CreateBody(&def);
  // The reference lasts only until the next new entry, which may move the vector's storage.
  return entries_.emplace_back(std::move(entry));
}

void Solver::Add(Body& body) { EntryFor(body.object()).body = body; }

void Solver::AddSolid(Collider& collider) {
  Entry& entry = EntryFor(collider.object());
  const Affine frame = collider.object().WorldFrame();
  const Vec2 stretch{Length(frame.xAxis), Length(frame.yAxis)};
  const b2Vec2 offset = ToMetres(collider.shape.offset * stretch);
  const b2Vec2 half = ToMetres(collider.shape.size * stretch / 2);
  b2CircleShape circle;
  circle.m_p = offset;
  circle.m_radius = collider.shape.radius * stretch.x * kMetresPerUnit;
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, offset, 0);

  b2FixtureDef def;
  def.shape = collider.shape.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
  def.density = 1;
  def.friction = collider.friction;
  def.restitution = collider.bounce;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  entry.solved->CreateFixture(&def);
}

void Solver::WriteToBox2D(Entry& entry) {
  const Object& object = *entry.object;
  b2Body& solved = *entry.solved;
  const bool enabled = object.IsActive() && (!entry.body || entry.body->simulated);
  solved.SetEnabled(enabled);
  if (!enabled) return;

  for (b2Fixture* fixture = solved.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // A collider that is switched off stays in the world as a sensor, which stops nothing and
    // which BeginContact ignores.
    fixture->SetSensor(!ColliderOf(fixture).enabled);
  }
  if (object.Position() != entry.position || TurnOf(object) != entry.angle) {
    entry.position = object.Position();
    entry.angle = TurnOf(object);
    solved.SetTransform(ToMetres(entry.position), Radians(entry.angle));
    solved.SetAwake(true);
  }
  if (entry.body) WriteMotion(entry);
}

void Solver::WriteMotion(Entry& entry) {
  Body& body = *entry.body;
  b2Body& solved = *entry.solved;
  solved.SetType(body.kinematic || body.frozen ? b2_kinematicBody : b2_dynamicBody);
  solved.SetFixedRotation(body.fixedRotation);
  // Has to follow SetType and SetFixedRotation, since a change in either makes Box2D recompute the
  // mass.
  ApplyMass(solved, body.mass);
  solved.SetLinearDamping(body.drag);
  solved.SetAngularDamping(body.angularDrag);

  const float gravityScale = body.destination_ ? 0 : body.gravityScale;
  // Box2D does not wake a sleeping body for a new scale, so it would hang in the air when gravity
  // came back.
  if (gravityScale != solved.GetGravityScale()) solved.SetAwake(true);
  solved.SetGravityScale(gravityScale);

  // Turns the force into one step's change of velocity: with a step of 0.02 s, force 10 on mass 2
  // adds 0.1.
  body.AddImpulse(body.force_ * kPhysicsStep);
  Vec2 velocity = body.velocity;
  // The velocity that covers the distance in one step: 0.1 units in 0.02 s would be 5 units a
  // second.
  if (body.destination_) velocity = (*body.destination_ - entry.position) / kPhysicsStep;
  const bool turns = !body.frozen && !body.fixedRotation;
  solved.SetLinearVelocity(ToMetres(body.frozen ? Vec2{} : velocity));
  solved.SetAngularVelocity(turns ? Radians(body.angularVelocity) : 0);
}

void Solver::ReadFromBox2D(Entry& entry) {
  Body& body = *entry.body;
  Object& object = *entry.object;
  const b2Body& solved = *entry.solved;
  // Destination and force are dropped even for a disabled body, so neither lingers until it is
  // enabled again.
  const bool wasSent = std::exchange(body.destination_, std::nullopt).has_value();
  body.force_ = entry.lastMove = {};
  if (!solved.IsEnabled()) return;

  if (!wasSent) body.velocity = ToUnits(solved.GetLinearVelocity());
  body.angularVelocity = Degrees(solved.GetAngularVelocity());
  entry.lastMove = ToUnits(solved.GetPosition()) - entry.position;
  object.SetPosition(ToUnits(solved.GetPosition()));
  // Stored as the object reports it, not as Box2D does, so that a rounding difference is not taken
  // for a teleport by the next WriteToBox2D.
  entry.position = object.Position();
  if (body.fixedRotation) return;
  entry.angle = Degrees(solved.GetAngle());
  object.angle = object.mirrored ? -entry.angle : entry.angle;
}

void Solver::Step() {
  std::erase_if(entries_, [this](const Entry& entry) {
    if (!entry.object) world_.DestroyBody(entry.solved);
    return !entry.object;
  });
  for (Entry& entry : entries_) WriteToBox2D(entry);
  world_.Step(kPhysicsStep, 8, 3);
  for (Entry& entry : entries_) {
    if (entry.body) ReadFromBox2D(entry);
  }
  for (const Impact& impact : std::exchange(impacts_, {})) {
    // Each side gets the normal that points from the other collider towards itself.
    Report(impact.a, impact.b, -impact.fromAToB);
    Report(impact.b, impact.a, impact.fromAToB);
  }
}

void Solver::Interpolate(float fraction) {
  for (const Entry& entry : entries_) {
    // At fraction 0.25, a last move of 0.4 gives 0.4 * -0.75 = -0.3, which draws the object 0.3
    // behind its latest position.
    if (entry.body) entry.object->drawOffset = entry.lastMove * (fraction - 1);
  }
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return ColliderOf(a).Meets(ColliderOf(b));
}

void Solver::BeginContact(b2Contact* contact) {
  if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  impacts_.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()),
                      Vec2{manifold.normal.x, manifold.normal.y}});
}

}  // namespace engine
