#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

// A recipe for an object. A copy bears the template's name.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

struct Placement {
  Placement() = default;
  Placement(Vec2 position, float angle = 0, bool mirrored = false)
      : position(position), angle(angle), mirrored(mirrored) {}

  Vec2 position;
  float angle = 0;
  bool mirrored = false;
};

// Which of a component's regular hooks do anything.
struct Hooks {
  bool start;
  bool physicsStep;
  bool frame;
  bool frameEnd;

  template <class T>
  static constexpr Hooks Of() {
    using Plain = void (Component::*)();
    using Timed = void (Component::*)(float);
    return {!std::is_same_v<decltype(&T::OnStart), Plain>,
            !std::is_same_v<decltype(&T::OnPhysicsStep), Plain>,
            !std::is_same_v<decltype(&T::OnFrame), Timed>,
            !std::is_same_v<decltype(&T::OnFrameEnd), Timed>};
  }
};

// A node of the scene: a place, its children and its components. The y axis points up.
class Object : public Tracked {
 public:
  std::string name;
  Vec2 localPosition;
  // Degrees counter-clockwise, before mirroring.
  float angle = 0;
  Vec2 scale{1, 1};
  // Facing left: mirrors drawings, children and triggers.
  bool mirrored = false;
  // Multiplies the colours of everything drawn here and beneath.
  Color tint;
  // Added up from the root; greater is drawn in front. Equals are drawn in tree order.
  int depth = 0;
  // Where the object is drawn, relative to where it is. Smooths a body between physics steps.
  Vec2 drawOffset;

  Object(Game& game, Object* parent, std::string name);

  Game& game() const { return game_; }
  Object* parent() const { return parent_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag);

  // False also when an object above is switched off.
  bool IsActive() const { return active_; }
  bool IsSwitchedOn() const { return switchedOn_; }
  void SetActive(bool on);

  Affine LocalFrame() const;
  Affine WorldFrame() const;
  Placement WorldPlacement() const;
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  // What a camera or a label should follow.
  Vec2 DrawnPosition() const;
  // The object's own x axis in the world, of length 1.
  Vec2 Right() const { return Normalized(WorldFrame().xAxis); }

  Object& AddChild(std::string childName, Vec2 at = {});
  // Builds a copy as the last child and runs its creation hooks.
  Object& Spawn(const Template& recipe, Vec2 at = {});
  // A snapshot, so it is safe to add and destroy while going through it.
  std::vector<Object*> Children() const;
  // The first object of that name anywhere beneath this one, active or not.
  Object* FindChild(std::string_view childName) const;
  bool IsWithin(const Object& ancestor) const;

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    return static_cast<T&>(
        Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), Hooks::Of<T>()));
  }

  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // For a component that the object is known to have.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    assert(found && "the object lacks a component that it needs");
    return *found;
  }

  // Here or beneath, active or not.
  template <class T>
  T* FindBeneath() const {
    if (T* found = Find<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->IsAlive() ? child->FindBeneath<T>() : nullptr) return found;
    }
    return nullptr;
  }

  // Here or above.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindAbove<T>();
  }

  // `visit` may add components; those are not visited.
  template <class Visit>
  void ForEachComponent(Visit visit) const {
    for (size_t i = 0, count = components_.size(); i < count; ++i) visit(*components_[i]);
  }

  // References go empty and callbacks stop at once; the memory lasts until the frame ends.
  void Destroy();
  void DestroyAfter(double seconds);
  void DestroyChildren();
  // For a root object: it survives scene loads.
  void KeepAcrossScenes() { kept_ = true; }

 private:
  friend class Scene;

  Component& Attach(std::unique_ptr<Component> component, Hooks hooks);
  void RefreshActive();
  void FreeDestroyedChildren();

  Game& game_;
  Object* parent_;
  std::string tag_;
  bool switchedOn_ = true;
  bool active_;
  bool dying_ = false;
  bool kept_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace engine
