#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace engine {

// Plays a film. Ours are drawn: a template whose animators run for a known time.
class VideoPlayer : public Component {
 public:
  Signal<> ended;

  VideoPlayer(Template film, float length) : film_(std::move(film)), length_(length) {}

  void Play() {
    object().Spawn(film_);
    After(length_, [this] { ended.Emit(); });
  }

 private:
  Template film_;
  float length_;
};

}  // namespace engine
