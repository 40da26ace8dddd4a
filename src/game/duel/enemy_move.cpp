/*
 * Steers the villain frame by frame. Being held comes first, then the walk back to the centre,
 * then the chase, which picks a stopping distance from the skills that are ready and attacks by
 * the distance to the target. The skills are found once, in OnStart, and sorted by family and
 * slot; later steps only read that table and each skill's cooldown flag.
 */
#include "game/duel/enemy_move.h"

#include "game/common/layers.h"
#include "game/duel/enemy_health.h"
#include "game/duel/ui_manager.h"
#include "game/fighter/fighter.h"

namespace game {

namespace {

// Where each family stops while skill 3 is ready, else skill 2, else skill 1.
struct StopDistances {
  float s3, s2, s1;
};
// One row for each family index, in the order s3, s2, s1, which is the reverse of the slots in a
// Family.
constexpr std::array<StopDistances, kVillainFamilies> kStopDistances{{
    {8, 13, 18},
    {16, 8, 18},
    {16, 8, 35},
    {18, 8, 16},
    {18, 18, 8},
    {10, 8, 16},
    {5, 8, 6},
}};
constexpr float kStopWhileAllCool = 4;

// The attack for each distance; the first that reaches is the only one tried.
struct Band {
  float reach;
  Slot slot;
};
// Must stay sorted by rising reach, because IkutiTarget searches it with a binary search.
constexpr Band kBands[] = {{7, Slot::Pukul}, {10, Slot::S3}, {15, Slot::S2}, {20, Slot::S1}};

constexpr float kBackAtCentre = 2;

float Towards(const Object& from, const Object& to) {
  return to.Position().x > from.Position().x ? 1 : -1;
}

}  // namespace

void EnemyMove::OnStart() {
  rb = object().Get<Body>();
  CariTarget();
  object().ForEachComponent([this](Component& each) {
    if (auto* skill = dynamic_cast<VillainSkill*>(&each)) {
      // Slots without a skill stay null, which the readers of the table test for. A second skill
      // with the same family and slot would replace the first.
      families_[static_cast<size_t>(skill->family)][IndexOf(skill->slot)] = skill;
    }
  });
}

void EnemyMove::OnFrame(float) {
  anim->SetBool(parameters::kPusing, sedangMental);
  // A horde member still shows its stun, but goes no further.
  if (modeBantai) return;
  if (sedangDiUltimate || isFrozen) {
    anim->SetBool(parameters::kJalan, false);
    rb->velocity = {};
    return;
  }

  const Object& tengahArea = *scene().Instance<UIManagerEnemy>()->tengahArea;
  const float fromCentre = Distance(object().Position(), tengahArea.Position());
  // Two limits keep it from dithering at the edge: once beyond jarakBatasJauh, 80 by default, it
  // keeps walking until it is within 2 of the centre. In between, the flag holds its last value.
  if (fromCentre > jarakBatasJauh) kembaliKeTengah = true;
  if (fromCentre < kBackAtCentre) kembaliKeTengah = false;

  if (kembaliKeTengah) {
    KembaliKeTengah(tengahArea);
  } else if (target) {
    AturBatasJarakKeTarget();
    IkutiTarget();
  } else {
    CariTarget();
  }
  anim->SetBool(parameters::kJalan, sedangJalan);
}

void EnemyMove::CariTarget() { target = scene().FindTagged(tags::kPlayer); }

void EnemyMove::KembaliKeTengah(const Object& tengahArea) { Walk(Towards(object(), tengahArea)); }

void EnemyMove::AturBatasJarakKeTarget() {
  for (size_t i = 0; i < families_.size(); ++i) {
    const auto& [pukul, s1, s2, s3] = families_[i];
    // The first family with all three skills decides the distance. If none is complete,
    // batassJarakKeTarget keeps its value.
    if (!s1 || !s2 || !s3) continue;
    const StopDistances& stop = kStopDistances[i];
    batassJarakKeTarget = !s3->sedangCd   ? stop.s3
                          : !s2->sedangCd ? stop.s2
                          : !s1->sedangCd ? stop.s1
                                          : kStopWhileAllCool;
    return;
  }
}

void EnemyMove::IkutiTarget() {
  // Leaves the velocity untouched, so a knockback is not cancelled by the chase. The caller has
  // already checked that there is a target.
  if (EnemyHealth->sedangDead || sedangMental) return;
  const float jarakSaatIni = Distance(object().Position(), target->Position());
  if (jarakSaatIni >= batassJarakKeTarget) {
    Walk(Towards(object(), *target));
  } else {
    rb->velocity.x = 0;
    sedangJalan = false;
  }
  // Finds the first band whose reach is not below the distance: 7 gives Pukul, 7.5 gives S3, and
  // 21 gives no attack. Walking does not rule out an attack, since both are decided in the same
  // frame.
  const auto band = std::ranges::lower_bound(kBands, jarakSaatIni, {}, &Band::reach);
  if (band != std::end(kBands)) Eksekusi(band->slot);
}

void EnemyMove::Eksekusi(Slot slot) {
  for (const Family& family : families_) {
    VillainSkill* skill = family[IndexOf(slot)];
    // Families are tried in index order, and only the first ready skill of this slot starts.
    if (skill && !skill->sedangCd) return skill->EksekusiSkill();
  }
}

void EnemyMove::Walk(float arah) {
  rb->velocity.x = arah * kecepatan;
  Flip(arah);
  sedangJalan = true;
}

void EnemyMove::Flip(float arah) {
  // Within 1 unit sideways the facing is kept, or the villain would flicker left and right while
  // standing on its target.
  if (target && std::abs(target->Position().x - object().Position().x) > 1) {
    object().mirrored = arah < 0;
  }
}

void EnemyMove::HadapiTarget() {
  if (target) Flip(Towards(object(), *target));
}

void EnemyMove::Mental() {
  sedangMental = true;
  Run(Cooldown());
}

Routine EnemyMove::Cooldown() {
  co_await Seconds(kStunSeconds);
  sedangMental = false;
}

}  // namespace game
