#include "game/online/press_ledger.h"

#include <cmath>

#include "game/duel/spawn_botol_prb.h"
#include "game/fighter/fighter_ultimate.h"
#include "game/online/photon_fighter.h"
#include "game/online/spawn_karakter_prefabs.h"
#include "game/skills/cooldown_reset.h"

namespace game {

namespace {

// The calls that one press of the ultimate button sends.
bool IsUltimate(std::string_view name) {
  return name == calls::kUltimate.Terms().name || name == calls::kEksekusiUltiKuswet.Terms().name ||
         name == calls::kSpawnMangga.Terms().name;
}

std::optional<Action> SkillActionOf(std::string_view name) {
  if (name == calls::kEksekusiSkill1.Terms().name) return Action::S1;
  if (name == calls::kEksekusiSkill2.Terms().name) return Action::S2;
  if (name == calls::kEksekusiSkill3.Terms().name) return Action::S3;
  return std::nullopt;
}

// Pak Tirup's mango makes two of his skills ready when it hits a scarecrow. Whether it did is up
// to the owner's game, so while a scarecrow stands their presses are taken as they come.
bool MayBeReset(const Skill& skill) {
  const bool resettable =
      dynamic_cast<const PakTirupS1*>(&skill) || dynamic_cast<const PakTirupS3*>(&skill);
  return resettable && skill.scene().Find(PakTirupS1Dmg::kMarkerName);
}

}  // namespace

Ticks PressLedger::Now() const { return fighter_.game().clock().now(); }

double PressLedger::Allowance() const {
  const SpawnKarakterPrefabs* slots = SlotsOf(fighter_);
  return slots ? slots->link.Seconds() : LinkAllowance::kLeast;
}

bool PressLedger::Admits(std::string_view name, const RoomPlayer& sender) {
  const Ticks now = Now();
  if (last_.at == now && last_.name == name) return last_.admitted;
  const auto refusal = Judge(name);
  last_ = {name, now, !refusal};
  if (refusal) Tolak(fighter_, name, sender, *refusal);
  return !refusal;
}

std::optional<std::string_view> PressLedger::Judge(std::string_view name) {
  const Ticks now = Now();
  const Ticks early = ToTicks(Allowance());
  if (IsUltimate(name)) return JudgeUltimate(name);
  if (name == calls::kEksekusiSkill.Terms().name) {
    const Ticks lock = ToTicks(calls::kPunchLockSeconds);
    if (punchFrom_ && now - *punchFrom_ < lock - early) return "pukulan belum siap";
    punchFrom_ = punchFrom_ ? std::max(now, *punchFrom_ + lock) : now;
    return std::nullopt;
  }
  const auto action = SkillActionOf(name);
  return action ? JudgeSkill(*action) : std::nullopt;
}

// A press counts against the countdown that this copy began when it played the press before.
// Some skills count down only after some of their presses, and their copies need not agree on
// which; once a press here has begun no countdown, the skill's presses are taken as they come.
std::optional<std::string_view> PressLedger::JudgeSkill(Action action) {
  const Ticks now = Now();
  const Ticks early = ToTicks(Allowance());
  std::vector<const Skill*> skills;
  fighter_.object().ForEachComponent([&](Component& each) {
    const auto* skill = dynamic_cast<const Skill*>(&each);
    if (skill && skill->PressedAs() == action) skills.push_back(skill);
  });
  const auto previous = lastPress_.find(action);
  if (previous != lastPress_.end()) {
    const auto counted = [&](const Skill* skill) {
      return skill->CooldownSince() >= previous->second;
    };
    if (std::ranges::none_of(skills, counted)) freely_.insert(action);
  }
  if (freely_.contains(action)) return std::nullopt;
  // An early press is taken as sent when it was due, so the countdown it began runs from then.
  const auto virtualFrom = countedFrom_.find(action);
  Ticks due = now;
  for (const Skill* skill : skills) {
    const auto since = skill->CooldownSince();
    if (!since || MayBeReset(*skill)) continue;
    const Ticks countdown = ToTicks(skill->CountdownSeconds());
    const bool byLastPress = previous != lastPress_.end() && *since >= previous->second;
    const Ticks from = byLastPress && virtualFrom != countedFrom_.end()
                           ? std::max(*since, virtualFrom->second)
                           : *since;
    if (now - from < countdown - early) return "skill masih cooldown";
    if (byLastPress) due = std::max(due, from + countdown);
  }
  lastPress_[action] = now;
  countedFrom_[action] = due;
  return std::nullopt;
}

// The first call of a press pays; the others of the same press ride on it.
std::optional<std::string_view> PressLedger::JudgeUltimate(std::string_view name) {
  const Ticks now = Now();
  const double allowance = Allowance();
  if (paidAt_ && now - *paidAt_ <= ToTicks(allowance) && riders_.insert(name).second) {
    return std::nullopt;
  }
  auto& ultimate = fighter_.object().Get<FighterUltimate>();
  const float cost = ultimate.energyDiPerlukan;
  const float missing = cost - ultimate.energy - ultimate.regenerasiEnergy * allowance;
  const int bottles = missing > 0 ? static_cast<int>(std::ceil(missing / kEnergyPerBottle)) : 0;
  if (bottles > 0 && !TakeBottles(bottles)) return "energi belum cukup";
  ultimate.energy = std::clamp(ultimate.energy + bottles * kEnergyPerBottle - cost, 0.f, cost);
  paidAt_ = now;
  riders_ = {name};
  return std::nullopt;
}

bool PressLedger::TakeBottles(int count) {
  if (bottlesTaken_ + count > BottlesSoFar()) return false;
  bottlesTaken_ += count;
  return true;
}

// One more than the dropper can have dropped since this copy came, for the owner's dropper began
// a little earlier than this copy.
int PressLedger::BottlesSoFar() const {
  float shortest = 28;
  for (const Object* root : fighter_.scene().Roots()) {
    const auto* dropper = root->FindBeneath<SpawnBotolPrb>();
    if (dropper && !dropper->jedaWaktuAcak.empty()) {
      shortest = std::max(1.f, std::ranges::min(dropper->jedaWaktuAcak));
    }
  }
  const double seconds = ToSeconds(Now() - fighter_.StartedAt());
  return 1 + static_cast<int>(seconds / shortest);
}

}  // namespace game
