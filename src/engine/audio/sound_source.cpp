/*
 * Keeps at most one voice on the game's speaker: Play halts the old one first, even with an empty
 * clip.
 */
#include "engine/audio/sound_source.h"

#include "engine/scene/game.h"

namespace engine {

void SoundSource::Play() {
  Stop();
  if (!clip.empty()) voice_ = game().speaker().Play(clip, volume);
}

void SoundSource::Stop() { game().speaker().Stop(std::exchange(voice_, 0)); }

float SoundSource::Length() const { return clip.empty() ? 0 : game().speaker().Length(clip); }

}  // namespace engine
