#include "game/skills/boran.h"

#include "game/fighter/fighter_move.h"
#include "game/fighter/tag_karakter.h"

namespace game {

void ContactSkill::OnStart() {
  Skill::OnStart();
  SetLit(false);
}

void ContactSkill::OnContactBegin(Object& other) {
  if (sedangCd || !Qualifies(other)) return;
  touched_ = other;
  SetLit(true);
}

void ContactSkill::OnContactEnd(Object& other) {
  if (Qualifies(other)) SetLit(false);
}

void BoranS1::EksekusiSkill() {
  constexpr float kHoldSeconds = 1.5f;
  Object* musuh = touched_ ? RootOf(*touched_) : nullptr;
  if (!musuh) return SetLit(false);
  Animate();
  SetLit(false);
  fighter().Hold(*musuh, kHoldSeconds);
  if (auto* body = musuh->Find<Body>()) {
    body->velocity = {};
    body->gravityScale = 0;
    body->kinematic = true;
  }
  Run(LemparMusuh(musuh));
}

Routine BoranS1::LemparMusuh(Ref<Object> musuhTertangkap) {
  co_await Seconds(0.2);
  if (musuhTertangkap) {
    musuhTertangkap->SetPosition(object().Position() + Vec2{0, 8});
    if (auto* body = musuhTertangkap->Find<Body>()) {
      const Vec2 arahLemparan{object().Get<FighterMove>().arahKiri ? 1.f : -1.f, 0.5f};
      body->kinematic = false;
      body->gravityScale = kFighterGravityScale;
      body->AddForce(Normalized(arahLemparan) * lemparKekuatan);
    }
  }
  touched_ = nullptr;
  StartCooldown();
}

bool BoranS3::Qualifies(const Object& touched) const {
  return touched.name == BoranS3PenentuTele::kName;
}

void BoranS3::EksekusiSkill() {
  const auto* penentu = touched_ ? touched_->Find<BoranS3PenentuTele>() : nullptr;
  if (!penentu) return SetLit(false);
  Animate();
  Face(object(), *touched_);
  const Object& targetTele = object().mirrored ? *penentu->objTeleKiri : *penentu->objTeleKanan;
  object().SetPosition(targetTele.Position());
  StartCooldown();
}

}  // namespace game
