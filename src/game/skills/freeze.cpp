#include "game/skills/freeze.h"

#include "game/duel/enemy_move.h"

namespace game {

void SevraS1::EksekusiSkill() {
  if (sedangCd) return;
  Skill::EksekusiSkill();
  After(kWindUp, [this] { SkillEfek(); });
}

void SevraS1::SkillEfek() {
  for (Object* musuh : Enemies()) {
    if (!MusuhDiDepan(*musuh)) continue;
    Hold(*musuh);
    Bekukan(*musuh);
  }
}

bool SevraS1::MusuhDiDepan(const Object& musuh) const {
  const Vec2 offset = musuh.Position() - object().Position();
  return offset.x * Forward() > 0 && Length(offset) <= jangkauanSkill;
}

bool* SevraS1::FrozenFlag(Object& musuh) const {
  auto* move = musuh.Find<EnemyMove>();
  return move ? &move->isFrozen : nullptr;
}

void SevraS1::Bekukan(Object& musuh) {
  bool* frozen = FrozenFlag(musuh);
  if (!frozen || *frozen) return;
  auto& figure = musuh.Get<Animator>();
  const auto setFrozen = [frozen, &figure](bool on) {
    *frozen = on;
    figure.SetBool(parameters::kBeku, on);
  };
  setFrozen(true);
  if (balokEs) musuh.Spawn(balokEs);
  // Timed by the victim, who then thaws even if Sevra has left.
  figure.After(durasiBekukan, [setFrozen] { setFrozen(false); });
}

}  // namespace game
