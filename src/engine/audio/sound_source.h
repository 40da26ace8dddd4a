#pragma once

#include <string>

#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one sound at a time, and falls silent with its object.
class SoundSource : public Component {
 public:
  std::string clip;
  float volume = 1;

  explicit SoundSource(std::string clip = {}) : clip(std::move(clip)) {}

  // Starts over when it is playing already.
  void Play();
  void Stop();
  // In seconds.
  float Length() const;

  void OnDestroy() override { Stop(); }

 private:
  Speaker::Voice voice_ = 0;
};

}  // namespace engine
