/*
 * A contact lights the skill and leaves its object in `touched_`, and a press then acts on that
 * memory. The throw pins the enemy, lifts him and flings him once he is released. The slip turns
 * the fighter, then picks the marker on the side he faces.
 */
#include "game/skills/boran.h"

#include "game/fighter/tag_karakter.h"
#include "game/skills/handling.h"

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
  // The contact may be with a child object, while the hold and the throw need the whole figure.
  Object* musuh = touched_ ? RootOf(*touched_) : nullptr;
  if (!musuh) return SetLit(false);
  Animate();
  SetLit(false);
  Hold(*musuh);
  Run(LemparMusuh(musuh));
}

Routine BoranS1::LemparMusuh(Ref<Object> musuhTertangkap) {
  Weightless grabbed(*musuhTertangkap);
  grabbed.Pin();
  co_await Seconds(0.2);
  if (musuhTertangkap) PlaceClear(*musuhTertangkap, object().Position() + Vec2{0, 8});
  // Released before the push, because a kinematic body ignores forces.
  if (Body* body = grabbed.Release()) {
    // With `Forward()` at 1 this is (-1, 0.5), so a strength of 500 gives a force of about (-447,
    // 224).
    const Vec2 arahLemparan{-Forward(), 0.5f};
    body->AddForce(Normalized(arahLemparan) * lemparKekuatan);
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
  // Read after `Face`, so the side is that of the enemy.
  const Object& targetTele = object().mirrored ? *penentu->objTeleKiri : *penentu->objTeleKanan;
  PlaceClear(object(), targetTele.Position());
  StartCooldown();
}

}  // namespace game
