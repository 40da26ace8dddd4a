#pragma once

#include "game/common/engine.h"

namespace game {

// Says two lines in turn, for ever. A line that may not be said still takes its time.
class VoiceLoop : public Component {
 public:
  Ref<SoundSource> suara01;
  Ref<SoundSource> suara02;
  float jedaAwal = 0;
  float jedaBerikutnya = 0;

  void OnStart() override { Run(PlayAudioLoop()); }

 protected:
  virtual bool MaySpeak() const = 0;

 private:
  Routine PlayAudioLoop();
};

}  // namespace game
