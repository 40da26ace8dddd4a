/*
 * Puts the whole roster through the same duels: each attack and ultimate must land, and afterwards
 * nothing may be left stuck or lying about. A Bout notes which objects stand in the quiet scene, a
 * drill tells how to place the enemy and perform an attack, and the check at the end compares the
 * scene with that note. Attacks are also broken off by deaths, a vanished villain or leaving the
 * match.
 */
#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "content/fighters/ultimate_clips.h"
#include "content/match/scale.h"
#include "game/common/roster.h"
#include "game/fighter/damage_holder.h"
#include "support/drills.h"
#include "support/duel.h"

namespace {

using namespace game;
using support::Drill;
using support::DrillFor;

class Bout : public support::Duel {
 public:
  // The names are noted last, after 1.5 seconds of calm with the two 40 apart. Whatever is in the
  // scene by then counts as belonging there.
  explicit Bout(int karakter, const std::string& scene = "Duel")
      : Duel(karakter, {{"jumlahSpawnEnemy", 1}}, scene) {
    Disarm();
    Stand(40);
    Step(1.5);
    atRest_ = Roots();
  }

  // With the player at `x`.
  void Perform(const Drill& drill, float x = 0) {
    Stand(drill.enemyAt.x, x);
    // Stand settles the horizontal places; this adds the drill's height, for attacks that need an
    // enemy above the floor.
    villain().SetPosition(player().Position() + drill.enemyAt);
    Step(0.05);
    // The drill gets its own way to let time pass, for attacks that take several presses.
    drill.Perform(*this, [this](double seconds) { Step(seconds); });
  }

  void ExpectAllAtRest() {
    for (const char* tag : {"Player", "Enemy"}) {
      const Object* who = game().scene().FindTagged(tag);
      // A mishap may have removed one of the two, which is no fault here.
      if (!who) continue;
      SCOPED_TRACE(tag);
      const Body& body = who->Get<Body>();
      EXPECT_FALSE(body.kinematic || body.frozen || who->Get<Health>().sedangKebal);
      EXPECT_EQ(body.gravityScale, kFighterGravityScale);
      EXPECT_NEAR(who->Position().y, content::kStandingHeight, 0.2);
      EXPECT_LT(std::abs(who->Position().x), content::kArenaHalfWidth - 1);
    }
    EXPECT_FALSE(The<PlayerMove>().sedangDiam);
    // The normal speed, so a skill that slows or hastens its user has to give it back.
    EXPECT_EQ(The<PlayerMove>().Speed(), 20);
    // A subset, because a dead villain may be missing. Names are matched one to one, so a second
    // copy of something noted once still fails.
    EXPECT_THAT(Roots(), testing::IsSubsetOf(atRest_));
    EXPECT_THAT(errors, testing::IsEmpty());
  }

 private:
  // But for bottles, for Kuswet's shadows, which wait for him, and for the marks of the latest blow
  // of Tasro's demon, which never rests.
  std::vector<std::string> Roots() const {
    std::vector<std::string> names;
    for (const Object* root : game().scene().Roots()) {
      const bool mayStay = root->tag().starts_with("Botol") || root->name == "bayanganPrefab" ||
                           root->name == "prbTextDarah" || root->name == "percikan";
      if (!mayStay) names.push_back(root->name);
    }
    return names;
  }

  std::vector<std::string> atRest_;
};

class EveryFighter : public testing::TestWithParam<int> {};
// Runs the tests below once per roster index, so a new fighter is covered as soon as DrillFor
// knows him.
INSTANTIATE_TEST_SUITE_P(Duel, EveryFighter, testing::Range(0, kRosterSize), support::FighterName);

TEST_P(EveryFighter, ShowsAndLandsEachAttack) {
  for (const Slot slot : kSlots) {
    SCOPED_TRACE(WordOf(slot));
    const Drill drill = DrillFor(GetParam(), slot);
    // A fresh duel per slot keeps countdowns and leftovers of one attack out of the next.
    Bout bout(GetParam());
    // Only this attack may hurt: not a companion, nor a press that set it up.
    const std::string name = HitName(kRoster[GetParam()].word, slot);
    // Sits on the villain and notes the name of each thing with damage that touches him. Holders
    // with no damage are passed over.
    struct Touches : Component {
      void OnContactBegin(Object& other) override {
        const auto* holder = other.Find<DamageHolder>();
        if (holder && holder->dmg > 0) names.push_back(other.name);
      }
      std::vector<std::string> names;
    };
    const auto& touches = bout.villain().Add<Touches>();

    bout.Perform(drill);
    EXPECT_EQ(Bout::ClipOf(bout.player()), WordOf(slot));
    bout.Step(support::kAftermath);
    // Works both ways: an attack whose drill says it does not hurt must never have touched him
    // with damage.
    EXPECT_EQ(std::ranges::count(touches.names, name) > 0, drill.hurts);
    if (drill.hurts) {
      EXPECT_LT(bout.The<EnemyHealth>().jumlahDarah, 1000);
    }
    bout.ExpectAllAtRest();
  }
}

TEST_P(EveryFighter, LandsTheUltimate) {
  Bout bout(GetParam());
  auto& enemy = bout.The<EnemyHealth>();
  // From 5000, ending below 4750 means that the ultimate dealt more than 250.
  enemy.jumlahDarah = enemy.jumlahMaxDarah = 5000;
  bout.player().Get<PlayerUltimate>().TambahEnergy(100);
  bout.Tap("btnSkillUltimate");
  EXPECT_EQ(Bout::ClipOf(bout.player()), "skill ultimate");
  EXPECT_TRUE(bout.Heard(content::UltimateLookOf(GetParam()).sound));
  bout.Step(support::kAftermath);
  EXPECT_LT(enemy.jumlahDarah, 4750);
  bout.ExpectAllAtRest();
}

TEST(UltimateLooks, NoTwoFightersShareOne) {
  std::set<std::string> sounds;
  std::set<std::tuple<content::UltimateLook::Aura, std::string, std::string>> sights;
  // A set swallows duplicates, so it reaches the roster's size only if no two are alike. Two
  // fighters may share an aura, spark or emblem, but not all three.
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    const content::UltimateLook look = content::UltimateLookOf(karakter);
    sounds.insert(look.sound);
    sights.emplace(look.aura, look.spark, look.emblem);
  }
  EXPECT_EQ(sounds.size(), kRosterSize);
  EXPECT_EQ(sights.size(), kRosterSize);
}

TEST_P(EveryFighter, LeavesNobodyStuckAtTheWallOrWhenSomeoneFallsMidSkill) {
  // "nothing" stays in the list because the wall alone may upset a skill.
  const std::pair<const char*, std::function<void(Bout&)>> mishaps[] = {
      {"nothing", [](Bout&) {}},
      {"the player dies", [](Bout& bout) { bout.The<PlayerHealth>().KuranginDarah(5000); }},
      {"the villain dies", [](Bout& bout) { bout.The<EnemyHealth>().KuranginDarah(5000); }},
      {"the villain is gone", [](Bout& bout) { bout.villain().Destroy(); }},
  };
  for (const Slot slot : {Slot::S1, Slot::S2, Slot::S3}) {
    const Drill drill = DrillFor(GetParam(), slot);
    for (const auto& [what, mishap] : mishaps) {
      SCOPED_TRACE(fmt::format("{}: {}", WordOf(slot), what));
      Bout bout(GetParam());
      // Solved for the enemy, who ends 2 short of the wall: with enemyAt.x at 4 the player stands
      // 6 from it and the enemy 4 further on.
      bout.Perform(drill, content::kArenaHalfWidth - 2 - drill.enemyAt.x);
      bout.Step(0.1);
      mishap(bout);
      bout.Step(support::kAftermath);
      bout.ExpectAllAtRest();
    }
    // Leaves straight after the drill, while the skill may still be running, and the player must
    // be gone a second later.
    Bout left(GetParam(), "Bantai");
    left.Perform(drill);
    left.Tap("Keluar");
    left.Step(1);
    EXPECT_FALSE(left.game().scene().FindTagged("Player"));
  }
}

}  // namespace
