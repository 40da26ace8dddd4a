/*
 * Keeps the tree of objects: frames are composed from parent to child, and activity is passed
 * downwards. New components are handed to the scene, which calls their hooks. Destruction only
 * marks objects and components as dead and reports them to the scene, which frees the memory
 * later.
 */
#include "engine/scene/object.h"

#include "engine/scene/game.h"

namespace engine {

namespace {

// The plain pointer holds because the object owns this routine: once it is destroyed, the routine
// is not resumed.
Routine DestroyLater(Object* doomed, double seconds) {
  co_await Seconds(seconds);
  doomed->Destroy();
}

}  // namespace

Object::Object(Game& game, Object* parent, std::string name)
    : name(std::move(name)), game_(game), parent_(parent), active_(!parent || parent->active_) {}

void Object::SetTag(std::string_view tag) {
  tag_ = tag;
  game_.scene().NoteTagged(*this);
}

void Object::SetActive(bool on) {
  switchedOn_ = on;
  RefreshActive();
}

void Object::RefreshActive() {
  const bool active = switchedOn_ && IsAlive() && (!parent_ || parent_->active_);
  // Switching an object beneath an inactive one changes only `switchedOn_`: the result stays
  // false, so neither callbacks nor children are reached.
  if (active == active_) return;
  active_ = active;
  ForEachComponent([&](Component& component) {
    if (component.created_) component.OnActiveChanged(active);
  });
  for (Object* child : Children()) child->RefreshActive();
}

Affine Object::LocalFrame() const {
  if (!mirrored) return Affine::From(localPosition, angle, scale);
  // Mirrors after turning: with unit scale and an angle of 30, the x axis points to 150 degrees,
  // the reflection of 30 about the vertical.
  return Affine::From(localPosition, -angle, {-scale.x, scale.y});
}

Affine Object::WorldFrame() const {
  return parent_ ? parent_->WorldFrame() * LocalFrame() : LocalFrame();
}

Placement Object::WorldPlacement() const {
  const Affine frame = WorldFrame();
  const bool flipped = frame.Determinant() < 0;
  // Undoes the mirroring before the angle is read: an x axis at 150 degrees in a flipped frame
  // gives 30 again, with `mirrored` set.
  return {frame.origin, AngleOf({flipped ? -frame.xAxis.x : frame.xAxis.x, frame.xAxis.y}),
          flipped};
}

Vec2 Object::Position() const {
  return parent_ ? parent_->WorldFrame().Point(localPosition) : localPosition;
}

void Object::SetPosition(Vec2 world) {
  localPosition = parent_ ? parent_->WorldFrame().Inverse().Point(world) : world;
}

Vec2 Object::DrawnPosition() const {
  Vec2 position = Position();
  for (const Object* each = this; each; each = each->parent_) position += each->drawOffset;
  return position;
}

Object& Object::AddChild(std::string childName, Vec2 at) {
  Object& child =
      *children_.emplace_back(std::make_unique<Object>(game_, this, std::move(childName)));
  child.localPosition = at;
  if (!IsAlive()) child.Destroy();
  return child;
}

Object& Object::Spawn(const Template& recipe, Vec2 at) {
  Object& copy = AddChild(recipe.name, at);
  game_.scene().Build([&] { recipe.build(copy); });
  return copy;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> alive;
  alive.reserve(children_.size());
  for (const auto& child : children_) {
    if (child->IsAlive()) alive.push_back(child.get());
  }
  return alive;
}

Object* Object::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (!child->IsAlive()) continue;
    if (child->name == childName) return child.get();
    if (Object* found = child->FindChild(childName)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Component& Object::Attach(std::unique_ptr<Component> component, Hooks hooks) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  if (IsAlive()) {
    game_.scene().Enrol(added, hooks);
  } else {
    // A component added to a dead object expires at once and gets no hooks, yet the caller still
    // receives a valid reference.
    added.Expire();
  }
  return added;
}

// `dying_` is set first, so a hook that destroys the object again changes nothing. An object's
// `OnDestroy` hooks run before those of its children, and its components expire only after the
// children are destroyed.
void Object::Destroy() {
  if (std::exchange(dying_, true)) return;
  ForEachComponent([](Component& component) {
    if (component.created_) component.OnDestroy();
  });
  DestroyChildren();
  ForEachComponent([](Component& component) { component.Expire(); });
  Expire();
  active_ = false;
  game_.scene().NoteDestroyed(*this);
}

void Object::DestroyAfter(double seconds) {
  game_.scheduler().Start(*this, DestroyLater(this, seconds));
}

void Object::DestroyChildren() {
  for (Object* child : Children()) child->Destroy();
}

void Object::FreeDestroyedChildren() {
  std::erase_if(children_, [](const auto& child) { return !child->IsAlive(); });
}

}  // namespace engine
