#pragma once

#include "game/common/engine.h"

namespace game {

// Leads from a tagged hurt box to the fighter or villain it belongs to.
class tagKarakter : public Component {
 public:
  Ref<Object> objKarakter;
};

// Null for an object that is nobody's hurt box.
inline Object* RootOf(const Object& tagged) {
  const auto* tag = tagged.Find<tagKarakter>();
  return tag ? tag->objKarakter.get() : nullptr;
}

// The owners of every hurt box with that tag, oldest first.
inline std::vector<Object*> RootsTagged(const Scene& scene, std::string_view tag) {
  std::vector<Object*> roots = scene.AllTagged(tag);
  for (Object*& each : roots) each = RootOf(*each);
  std::erase(roots, nullptr);
  return roots;
}

// Of those, the nearest to `from` that is nearer than `limit`; the oldest among equals.
inline Object* NearestTagged(const Object& from, std::string_view tag, float limit = INFINITY) {
  Object* nearest = nullptr;
  for (Object* root : RootsTagged(from.game().scene(), tag)) {
    const float distance = Distance(from.Position(), root->Position());
    if (distance >= limit) continue;
    nearest = root;
    limit = distance;
  }
  return nearest;
}

// Left also when the other is straight above or below.
inline void Face(Object& who, const Object& other) {
  who.mirrored = other.Position().x <= who.Position().x;
}

}  // namespace game
