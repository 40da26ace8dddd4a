#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_map.h"
#include "engine/scene/object.h"

namespace engine {

// The objects that exist now, and the order in which their components are called.
class Scene {
 public:
  explicit Scene(Game& game) : game_(game) {}

  const std::string& name() const { return name_; }

  Object& Add(std::string objectName, Vec2 position = {});
  // Builds a copy and runs its creation hooks; it starts later in the frame, or in the next.
  Object& Spawn(const Template& recipe, const Placement& placement = {});

  std::vector<Object*> Roots() const;
  // The searches see active objects only, oldest first.
  Object* Find(std::string_view objectName) const;
  Object* FindTagged(std::string_view tag) const;
  std::vector<Object*> AllTagged(std::string_view tag) const;

  // The component that holds its class's one place in this game, if it is alive.
  template <class T>
  T* Instance() {
    return static_cast<T*>(instances_.For<T>().get());
  }

  // The first one wins: false when a live component holds the place already.
  template <class T>
  bool ClaimInstance(T& component) {
    if (Instance<T>()) return false;
    ReplaceInstance(component);
    return true;
  }

  // The last one wins.
  template <class T>
  void ReplaceInstance(T& component) {
    instances_.For<T>() = static_cast<Component&>(component);
  }

  // Starts whatever is waiting to, for a caller that cannot wait for the frame to do it.
  void StartWaiting();

 private:
  friend class Game;
  friend class Object;

  void Replace(std::string sceneName, const std::function<void(Scene&)>& build);
  void Build(const std::function<void()>& build);
  void CreateWaiting();
  void Enrol(Component& component, Hooks hooks);
  void NoteTagged(Object& object);
  void NoteDestroyed(Object& object);

  void RunPhysicsStep();
  void RunFrame(float dt);
  void RunFrameEnd(float dt);
  void TellEveryComponent(const std::function<void(Component&)>& tell) const;
  void FreeDestroyed();

  template <class Call>
  static void CallRunning(const std::vector<Component*>& components, Call call);

  Game& game_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Object*> tagged_;
  TypeMap<Ref<Component>> instances_;

  int buildsUnderWay_ = 0;
  std::vector<Component*> uncreated_;
  std::vector<Component*> unstarted_;
  std::vector<Component*> stepped_;
  std::vector<Component*> updated_;
  std::vector<Component*> updatedLate_;

  bool anyDestroyed_ = false;
  std::vector<Ref<Object>> bereaved_;
};

}  // namespace engine
