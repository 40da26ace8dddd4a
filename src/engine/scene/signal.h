#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

// A list of listeners, called in the order they were added.
template <class... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  // `listener` is called only while `owner` lives.
  void Connect(Tracked& owner, Listener listener) {
    std::erase_if(listeners_, [](const Entry& each) { return !each.owner; });
    listeners_.push_back({owner, std::move(listener)});
  }

  void DisconnectAll() { listeners_.clear(); }

  void Emit(Arguments... arguments) const {
    // A copy: a listener may connect and disconnect.
    for (const Entry& each : std::vector(listeners_)) {
      if (each.owner) each.listener(arguments...);
    }
  }

 private:
  struct Entry {
    Ref<Tracked> owner;
    Listener listener;
  };

  std::vector<Entry> listeners_;
};

}  // namespace engine
