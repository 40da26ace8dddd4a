/*
 * The list of shadows decides what a press does: while it is empty a set is spawned, otherwise one
 * shadow is jumped to and used up. Spawning plays the clip without the base class's press, since
 * that would start the countdown at once.
 */
#include "game/skills/shadow_clones.h"

#include "game/skills/handling.h"

namespace game {

void KuswetS2::EksekusiSkill() {
  if (sedangCd) return;
  // A shadow destroyed elsewhere leaves an empty reference. These go first, so that they neither
  // pass for shadows still to be used nor get dereferenced in the jump.
  std::erase_if(bayanganList, [](const Object* bayangan) { return !bayangan; });
  if (!bayanganList.empty()) return TeleportKeBayangan();
  Animate();
  SpawnBayangan();
}

bool KuswetS2::IsInBand(const Object& place) const {
  return place.Position().x >= minX && place.Position().x <= maxX;
}

void KuswetS2::SpawnBayangan() {
  for (size_t i = 0; i < spawnPoints.size(); ++i) {
    if (!spawnPoints[i]) continue;
    if (IsInBand(*spawnPoints[i])) {
      bayanganList.push_back(scene().Spawn(bayanganPrefab, spawnPoints[i]->Position()));
    } else {
      log().Warning(fmt::format("Bayangan {} keluar batas, tidak di-spawn.", i));
    }
  }
}

void KuswetS2::TeleportKeBayangan() {
  const auto chosen = bayanganList.begin() + random().Index(bayanganList.size());
  Object& bayangan = **chosen;
  // A refused shadow stays in the list, and no countdown starts.
  if (!IsInBand(bayangan)) {
    return log().Warning("Bayangan berada di luar batas, teleport dibatalkan.");
  }
  Teleport(object(), bayangan.Position(), efekTeleport);
  bayangan.Destroy();
  bayanganList.erase(chosen);
  if (bayanganList.empty()) StartCooldown();
}

void KuswetS2::HancurkanSemuaBayangan() {
  for (Object* bayangan : std::exchange(bayanganList, {})) {
    if (bayangan) bayangan->Destroy();
  }
}

}  // namespace game
