/*
 * Small helpers that adjust a villain's attacks, clips and animator states.
 */
#include "content/villains/villain_moves.h"

#include "game/duel/enemy_move.h"

namespace content::gang {

Attack Telegraphed(Attack punch, int cd) {
  // The punch must have a track for kHitObject, since the result is used unchecked; the warning
  // lasts until that track's first key.
  const auto blow = std::ranges::find(punch.clip.tracks, kHitObject, &Track::object);
  punch.clip.tracks.push_back(Warning(0, blow->keys.front().time));
  punch.cd = cd;
  return punch;
}

Track Warning(float from, float to) {
  return Standing("effects/anger", from, to, {-4.5f, 7}, 1.3f);
}

Cue Aim(float time) {
  return {time, {}, [](Object& villain) { villain.Get<EnemyMove>().HadapiTarget(); }};
}

void GiveWay(AnimatorState& state) {
  state.yields = true;
  // A flex blocked for 0.15 s is forgotten.
  state.patience = 0.15f;
}

void PlayThrough(AnimatorState& state) { state.priority = priority::kVillainTaunt; }

}  // namespace content::gang
