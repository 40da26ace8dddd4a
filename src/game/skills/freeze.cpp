/*
 * After the wind-up, each enemy in front and within reach is held, flagged as frozen and shown so
 * by its animator. A timer on that animator undoes both.
 */
#include "game/skills/freeze.h"

#include "game/duel/enemy_move.h"

namespace game {

namespace {

void MencairkanMusuh(bool& frozen, Animator& figure) {
  frozen = false;
  figure.SetBool(parameters::kBeku, false);
}

}  // namespace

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
  // Facing left, `Forward()` is negative, and so is the offset of an enemy on the left, which
  // makes the product positive.
  return offset.x * Forward() > 0 && Length(offset) <= jangkauanSkill;
}

bool* SevraS1::FrozenFlag(Object& musuh) const {
  auto* move = musuh.Find<EnemyMove>();
  return move ? &move->isFrozen : nullptr;
}

void SevraS1::Bekukan(Object& musuh) {
  bool* frozen = FrozenFlag(musuh);
  // An enemy already frozen keeps its first timer and gets no second block of ice.
  if (!frozen || *frozen) return;
  auto& figure = musuh.Get<Animator>();
  *frozen = true;
  figure.SetBool(parameters::kBeku, true);
  if (balokEs) musuh.Spawn(balokEs);
  // Timed by the victim, who then thaws even if Sevra has left.
  figure.After(durasiBekukan, [frozen, &figure] { MencairkanMusuh(*frozen, figure); });
}

}  // namespace game
