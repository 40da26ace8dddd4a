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

// Left also when the other is straight above or below.
inline void Face(Object& who, const Object& other) {
  who.mirrored = other.Position().x <= who.Position().x;
}

}  // namespace game
