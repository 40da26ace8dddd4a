/*
 * Plays two sounds alternately, waiting out each one's length plus a gap. With both gone the loop
 * ends, since skipping turns without a wait would spin for ever.
 */
#include "game/common/voice_loop.h"

namespace game {

Routine VoiceLoop::PlayAudioLoop() {
  co_await Seconds(jedaAwal);
  for (bool first = true; suara01 || suara02; first = !first) {
    SoundSource* suara = first ? suara01 : suara02;
    if (!suara) continue;
    if (MaySpeak()) suara->Play();
    co_await Seconds(suara->Length() + jedaBerikutnya);
  }
}

}  // namespace game
