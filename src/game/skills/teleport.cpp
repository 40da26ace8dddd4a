/*
 * These jumps differ in what a press costs. The marker jump also works during the countdown, which
 * it leaves running; the jump to the first enemy starts its countdown even if it finds nobody; the
 * jump to the nearest does nothing without an enemy in reach.
 */
#include "game/skills/teleport.h"

#include "game/skills/handling.h"

namespace game {

void AyahBoranS2::EksekusiSkill() {
  const Object* marker = scene().Find(kMarkerName);
  if (!marker) return;
  Teleport(object(), marker->Position(), efekTeleport);
  if (!sedangCd) Skill::EksekusiSkill();
}

void UlpoS3::EksekusiSkill() {
  if (sedangCd) return;
  Skill::EksekusiSkill();
  const std::vector<Object*> enemies = Enemies();
  if (enemies.empty()) return log().Warning("Tidak ada musuh dengan tag 'Enemy' ditemukan.");
  Teleport(object(), enemies.front()->Position(), efekTeleport);
}

void HajiJambolS2::EksekusiSkill() {
  Object* terdekat = CariMusuhTerdekat();
  if (!terdekat) return;
  Skill::EksekusiSkill();
  Run(TeleportDanTendang(terdekat));
}

Routine HajiJambolS2::TeleportDanTendang(Ref<Object> targetMusuh) {
  Hold(*targetMusuh);
  // Fixed before the wind-up, so the kick follows the line of the jump even if the enemy moves
  // meanwhile. From x 0 to an enemy at x 10, the fighter lands at 8.5.
  const Vec2 arah = Normalized(OffsetTo(*targetMusuh));
  Teleport(object(), targetMusuh->Position() - arah * offsetTeleport, efekTeleport);
  co_await Seconds(kWindUp);
  // The enemy may have been destroyed during the wait.
  if (!targetMusuh) co_return;
  if (auto* body = targetMusuh->Find<Body>()) {
    body->AddImpulse(arah * kekuatanTendangan);
  } else if (warnsWithoutBody) {
    log().Warning("Musuh tidak memiliki Rigidbody2D!");
  }
}

}  // namespace game
