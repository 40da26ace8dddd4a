/*
 * Holds the root objects and decides when component hooks run. A component enters through `Enrol`,
 * which lists it for the regular hooks it implements; it is first created, then started once its
 * object is active, and only after both do the step and frame hooks reach it. The lists hold plain
 * pointers, so destroyed objects stay in memory until `FreeDestroyed` has taken them off.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {

namespace {

// Depth first: an object's whole subtree is searched before its next sibling. An inactive object
// is skipped with its subtree, as what lies beneath is inactive too.
Object* FindActive(const std::vector<Object*>& objects, std::string_view name) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (object->name == name) return object;
    if (Object* found = FindActive(object->Children(), name)) return found;
  }
  return nullptr;
}

void TellAll(const std::vector<Object*>& objects, const std::function<void(Component&)>& tell) {
  for (Object* object : objects) {
    if (object->IsAlive()) object->ForEachComponent(tell);
    TellAll(object->Children(), tell);
  }
}

}  // namespace

Object& Scene::Add(std::string objectName, Vec2 position) {
  Object& root =
      *roots_.emplace_back(std::make_unique<Object>(game_, nullptr, std::move(objectName)));
  root.localPosition = position;
  return root;
}

Object& Scene::Spawn(const Template& recipe, const Placement& placement) {
  Object& copy = Add(recipe.name, placement.position);
  copy.angle = placement.angle;
  copy.mirrored = placement.mirrored;
  Build([&] { recipe.build(copy); });
  return copy;
}

std::vector<Object*> Scene::Roots() const {
  std::vector<Object*> alive;
  for (const auto& root : roots_) {
    if (root->IsAlive()) alive.push_back(root.get());
  }
  return alive;
}

Object* Scene::Find(std::string_view objectName) const { return FindActive(Roots(), objectName); }

Object* Scene::FindTagged(std::string_view tag) const {
  const auto found = std::ranges::find_if(
      tagged_, [&](const Object* each) { return each->IsActive() && each->tag() == tag; });
  return found == tagged_.end() ? nullptr : *found;
}

std::vector<Object*> Scene::AllTagged(std::string_view tag) const {
  std::vector<Object*> found;
  for (Object* each : tagged_) {
    if (each->IsActive() && each->tag() == tag) found.push_back(each);
  }
  return found;
}

void Scene::Replace(std::string sceneName, const std::function<void(Scene&)>& build) {
  // A dying object may leave something behind, which must go as well.
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]->kept_) roots_[i]->Destroy();
  }
  name_ = std::move(sceneName);
  Build([&] { build(*this); });
  StartWaiting();
}

// Builds can nest: a spawn inside a scene's builder takes the count from 1 to 2 and back to 1, and
// creation hooks wait until the outer build brings it to 0, when the whole tree exists.
void Scene::Build(const std::function<void()>& build) {
  ++buildsUnderWay_;
  build();
  if (--buildsUnderWay_ == 0) CreateWaiting();
}

void Scene::CreateWaiting() {
  while (!uncreated_.empty()) {
    // Takes the batch out first, because `OnCreate` may add components; those fill the emptied
    // list and are not lost.
    for (Component* component : std::exchange(uncreated_, {})) {
      if (!component->IsAlive()) continue;
      component->created_ = true;
      component->OnCreate();
    }
  }
}

// `OnStart` may call this method again, and its erase then shifts the list under the outer loop;
// the pass has already counted a start, so another pass finds what was skipped.
void Scene::StartWaiting() {
  // A start may switch on an object that comes earlier in the list.
  for (bool startedAny = true; std::exchange(startedAny, false);) {
    for (size_t i = 0; i < unstarted_.size() || !uncreated_.empty(); ++i) {
      CreateWaiting();
      if (i >= unstarted_.size()) break;
      Component& component = *unstarted_[i];
      if (component.started_ || !component.object().IsActive()) continue;
      component.started_ = startedAny = true;
      component.OnStart();
    }
  }
  std::erase_if(unstarted_, [](const Component* each) { return each->started_; });
}

void Scene::Enrol(Component& component, Hooks hooks) {
  uncreated_.push_back(&component);
  // Without an `OnStart` of its own, a component counts as started at once and needs only creation
  // before its other hooks run.
  component.started_ = !hooks.start;
  if (hooks.start) unstarted_.push_back(&component);
  if (hooks.physicsStep) stepped_.push_back(&component);
  if (hooks.frame) updated_.push_back(&component);
  if (hooks.frameEnd) updatedLate_.push_back(&component);
}

void Scene::NoteTagged(Object& object) {
  if (std::ranges::find(tagged_, &object) == tagged_.end()) tagged_.push_back(&object);
}

void Scene::NoteDestroyed(Object& object) {
  anyDestroyed_ = true;
  Object* parent = object.parent();
  // Checks only the last entry, which is enough when siblings go in a row; a repeated parent
  // merely gets searched twice.
  if (parent && (bereaved_.empty() || bereaved_.back() != parent)) bereaved_.push_back(parent);
}

template <class Call>
void Scene::CallRunning(const std::vector<Component*>& components, Call call) {
  // By index: a hook may spawn, which grows the list.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    // Destroyed objects are inactive, so their entries are passed over until they are removed.
    if (component.started_ && component.created_ && component.object().IsActive()) call(component);
  }
}

void Scene::RunPhysicsStep() {
  CallRunning(stepped_, [](Component& component) { component.OnPhysicsStep(); });
}

void Scene::RunFrame(float dt) {
  CallRunning(updated_, [dt](Component& component) { component.OnFrame(dt); });
}

void Scene::RunFrameEnd(float dt) {
  CallRunning(updatedLate_, [dt](Component& component) { component.OnFrameEnd(dt); });
}

void Scene::TellEveryComponent(const std::function<void(Component&)>& tell) const {
  TellAll(Roots(), tell);
}

void Scene::FreeDestroyed() {
  if (!std::exchange(anyDestroyed_, false)) return;
  const auto isDead = [](const auto& each) { return !each->IsAlive(); };
  // The lists go first: `isDead` reads the components, which the steps below free.
  for (auto* list : {&uncreated_, &unstarted_, &stepped_, &updated_, &updatedLate_}) {
    std::erase_if(*list, isDead);
  }
  std::erase_if(tagged_, isDead);
  for (Object* parent : std::exchange(bereaved_, {})) {
    // `parent` reads as null when it was destroyed itself; its children are then freed along with
    // it.
    if (parent) parent->FreeDestroyedChildren();
  }
  std::erase_if(roots_, isDead);
}

}  // namespace engine
