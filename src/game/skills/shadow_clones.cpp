#include "game/skills/shadow_clones.h"

#include "game/skills/handling.h"

namespace game {

void KuswetS2::EksekusiSkill() {
  if (sedangCd) return;
  std::erase_if(bayanganList_, [](const Object* bayangan) { return !bayangan; });
  if (!bayanganList_.empty()) return TeleportKeBayangan();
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
      bayanganList_.push_back(scene().Spawn(bayanganPrefab, spawnPoints[i]->Position()));
    } else {
      log().Warning(fmt::format("Bayangan {} keluar batas, tidak di-spawn.", i));
    }
  }
}

void KuswetS2::TeleportKeBayangan() {
  const auto chosen = bayanganList_.begin() + random().Index(bayanganList_.size());
  Object& bayangan = **chosen;
  if (!IsInBand(bayangan)) {
    return log().Warning("Bayangan berada di luar batas, teleport dibatalkan.");
  }
  Teleport(object(), bayangan.Position(), efekTeleport);
  bayangan.Destroy();
  bayanganList_.erase(chosen);
  if (bayanganList_.empty()) StartCooldown();
}

void KuswetS2::HancurkanSemuaBayangan() {
  for (Object* bayangan : std::exchange(bayanganList_, {})) {
    if (bayangan) bayangan->Destroy();
  }
}

}  // namespace game
