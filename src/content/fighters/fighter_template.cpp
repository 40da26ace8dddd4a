/*
 * Turns a fighter's definition into a working object. The caller first adds the components that
 * depend on the mode; `AssembleFighter` then finds them by their base types, adds the body, and
 * collects one list of animator states from the basic moves, the four attacks, the ultimate and
 * the definition's extras. The animator is built from that full list, and only then is it handed
 * to the components that play it.
 */
#include "content/fighters/fighter_template.h"

#include "content/cosmetics/cosmetics.h"
#include "content/fighters/body.h"
#include "content/fighters/ultimate_clips.h"
#include "content/figure/basic_clips.h"
#include "content/match/scale.h"
#include "game/common/roster.h"
#include "game/duel/player.h"
#include "game/duel/player_health.h"
#include "game/skills/skill.h"

namespace content {

namespace {

constexpr float kWalkCycle = 0.42f;

// Indexed by team, with offline play in first place. Team 1 gets `kTim1` here and `kTim2` from
// `EnemyTagOf`; a number outside 0 to 2 throws.
const char* TagOf(int tim) { return std::array{tags::kPlayer, tags::kTim1, tags::kTim2}.at(tim); }
const char* EnemyTagOf(int tim) {
  return std::array{tags::kEnemy, tags::kTim2, tags::kTim1}.at(tim);
}

void BuildPlayer(Object& root, int karakter) {
  root.Add<DuelFighter>();
  root.Add<PlayerHealth>();
  root.Add<PlayerMove>();
  root.Add<PlayerUltimate>();
  // The four components above must exist by now, because assembly looks them up. The skin below
  // needs the rig, so it has to wait until after this call.
  AssembleFighter(root, karakter, kNoTeam);
  root.Add<PlayerTingkatKemampuan>();
  root.Add<PlayerKeluarMap>();
  auto& skin = root.Add<PlayerSkin>();
  skin.wardrobe = FighterWardrobe();
  skin.renderer = root.Get<Rig>();
  Equip(root.Add<PlayerKatakata>());
  Equip(root.Add<PlayerPlayEmoji>());
  Equip(root.Add<PetSpawnner>());
}

}  // namespace

void AssembleFighter(Object& root, int karakter, int tim) {
  const FighterDef def = DefinitionOf(karakter);
  auto& health = root.Get<Health>();
  root.Get<Fighter>().karakter = karakter;
  root.depth = depth::kFighter;
  AddBody(root, FighterSheet(karakter), TagOf(tim));
  std::vector<AnimatorState> states =
      BasicStates(kWalkCycle, priority::kFighterKnockBack, priority::kTaunt);

  const std::array attacks{&def.pukul, &def.s1, &def.s2, &def.s3};
  for (const Slot slot : kSlots) {
    const Attack& attack = *attacks[IndexOf(slot)];
    const Hit hit{HitName(kRoster[karakter].word, slot, tim), attack.dmg, attack.tambahDarah,
                  health, EnemyTagOf(tim)};
    // `AddAttack` must come before the script, which is given the child found under the hit's
    // name; that lookup is dereferenced unchecked.
    states.push_back(AddAttack(root, attack, slot, hit));
    if (attack.script) {
      attack.script({root, slot, tim, hit, *root.FindChild(hit.name)});
    } else if (slot != Slot::Pukul) {
      // A slot without a script gets the plain skill. The punch is left out, as its component is
      // added further down.
      root.Add<Skill>(slot);
    }
  }

  const Hit ultimate{UltimateHitName(tim), def.dmgUltimate, 0, health, EnemyTagOf(tim)};
  states.push_back(
      AddUltimate(root, FighterUltimateClip(def.color, UltimateLookOf(karakter)), ultimate));
  auto& holder = root.FindChild(ultimate.name)->Add<DmgSkillUnlimited>();
  holder.dmg = ultimate.dmg;
  holder.health = health;
  // Last chance to add states, since the list is moved into the animator next.
  if (def.extras) def.extras({root, Slot::Pukul, tim, ultimate, holder.object()}, states);

  auto& anim = root.Add<Animator>(Idle(), std::move(states));
  DressHealth(health, anim, kFighterBarHeight);
  root.Get<FighterMove>().anim = root.Get<FighterUltimate>().anim = root.Add<Pukul>().anim = anim;
  // Scripts add skills of their own types, so they are found by cast and not by slot. Each takes
  // the cooldown of the attack its slot points to.
  root.ForEachComponent([&](Component& each) {
    if (auto* skill = dynamic_cast<Skill*>(&each)) {
      skill->anim = anim;
      skill->cd = attacks[IndexOf(skill->slot)]->cd;
    }
  });
}

std::vector<Template> PlayerTemplates() {
  std::vector<Template> templates;
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    templates.push_back({std::string(kRoster[karakter].name),
                         [karakter](Object& root) { BuildPlayer(root, karakter); }});
  }
  return templates;
}

}  // namespace content
