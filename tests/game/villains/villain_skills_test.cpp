#include "content/match/scale.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/duel/enemy_move.h"
#include "game/duel/enemy_ultimate.h"
#include "game/fighter/health.h"
#include "support/playtest.h"

namespace game {
namespace {

using enum VillainFamily;
using content::kArenaHalfWidth;

// A first-rank duel of Boran, who does nothing, against one villain.
class Duel : public support::Playtest {
 public:
  explicit Duel(VillainFamily family) {
    BecomeRegular();
    keys::kLastEnemyIndex.Write(prefs(), static_cast<int>(family));
    Load("Duel");
    EXPECT_TRUE(StepUntil([this] { return Tagged(tags::kPlayer) && Tagged(tags::kEnemy); }, 3));
    player = Tagged(tags::kPlayer);
    villain = Tagged(tags::kEnemy);
    Step(0.5);
  }

  // Leaves the villain one attack, for one use, and stands the two on the floor.
  VillainSkill& Stage(Slot slot, float playerX, float villainX) {
    VillainSkill* staged = nullptr;
    villain->ForEachComponent([&](Component& each) {
      auto* skill = dynamic_cast<VillainSkill*>(&each);
      if (!skill) return;
      skill->sedangCd = skill->slot != slot;
      skill->cd = 1000;
      if (skill->slot == slot) staged = skill;
    });
    villain->Get<EnemyMove>().kecepatan = 0;
    villain->Get<Body>().velocity = {};
    player->SetPosition({playerX, content::kStandingHeight});
    villain->SetPosition({villainX, content::kStandingHeight});
    return *staged;
  }

  float Harm() const { return Lost(*player); }
  static float Lost(const Object& who) {
    return who.Get<Health>().jumlahMaxDarah - who.Get<Health>().jumlahDarah;
  }

  Ref<Object> player;
  Ref<Object> villain;

 private:
  Object* Tagged(const char* tag) const { return game().scene().FindTagged(tag); }
};

TEST(VillainSkills, EachAttackCoversItsBandAndLeavesNothingBehind) {
  struct Band {
    Slot slot;
    float near, far;
  };
  constexpr Band kBands[] = {{Slot::Pukul, 0.5f, 6.9f},
                             {Slot::S3, -7.1f, 9.9f},
                             {Slot::S2, 10.1f, -14.9f},
                             {Slot::S1, -15.1f, 19.9f}};
  for (const auto family : {Borvik, Borvik2, Borvik3, Borvik4, Borvik5, Borvik6, Borvik7}) {
    for (const auto& [slot, near, far] : kBands) {
      // The pounce only jumps and pushes down: walking on in the air carries it to the player,
      // from the near end of its band.
      const bool pounce = family == Borvik5 && slot == Slot::S1;
      for (const float gap : {near, far}) {
        if (pounce && gap == far) continue;
        SCOPED_TRACE(fmt::format("villain {} {} at {}", int(family) + 1, WordOf(slot), gap));
        Duel duel(family);
        const float walk = duel.villain->Get<EnemyMove>().kecepatan;
        const VillainSkill& skill = duel.Stage(slot, 0, gap);
        if (pounce) duel.villain->Get<EnemyMove>().kecepatan = walk;
        duel.Step(0.1);
        EXPECT_TRUE(skill.sedangCd);
        EXPECT_EQ(duel.Harm(), 0) << "no time to react";
        duel.Step(21);
        EXPECT_EQ(duel.Harm() > 0, slot != Slot::S2 || family < Borvik4);
        for (const Object* each : duel.AllObjects()) {
          const bool leftover = each->name.starts_with("borvik") || each->name.starts_with("radio");
          EXPECT_FALSE(leftover && each->IsActive()) << each->name;
        }
      }
    }
  }
}

TEST(VillainSkills, TheTonicHealsOnceAndShovesThePlayerAway) {
  Duel duel(Borvik);
  duel.villain->Get<Health>().KuranginDarah(400);
  duel.Stage(Slot::S3, 0, 8);
  duel.Step(0.6);
  EXPECT_EQ(Duel::Lost(*duel.villain), 400);
  duel.Step(2);
  EXPECT_EQ(Duel::Lost(*duel.villain), 150);
  EXPECT_LT(duel.player->Position().x, -3);
}

TEST(VillainSkills, AShieldHoldsForThreeSecondsAndShowsAsLong) {
  for (const auto family : {Borvik3, Borvik4}) {
    Duel duel(family);
    duel.Stage(Slot::S2, 0, 12);
    for (const auto& [wait, shielded] : {std::pair(2.9, true), std::pair(0.3, false)}) {
      duel.Step(wait);
      duel.villain->Get<Health>().KuranginDarah(100);
      EXPECT_EQ(Duel::Lost(*duel.villain), shielded ? 0 : 100);
      EXPECT_EQ(duel.Shows("prbPerisai"), shielded);
    }
  }
}

TEST(VillainSkills, AShieldEndsOnTimeEvenWhileTheVillainsOwnUltimateRuns) {
  Duel duel(Borvik3);
  duel.Stage(Slot::S2, 0, 12);
  duel.Step(1);
  auto& ultimate = duel.villain->Get<EnemyUltimate>();
  ultimate.sedangCd = false;
  ultimate.Ultimate();
  ASSERT_TRUE(ultimate.sedangUltimate);
  duel.Step(2.1);
  duel.villain->Get<Health>().KuranginDarah(100);
  EXPECT_EQ(Duel::Lost(*duel.villain), 100);
  EXPECT_TRUE(ultimate.sedangUltimate);
}

TEST(VillainSkills, TheFlightPassesThePlayerButNoWallEvenInAnUltimate) {
  struct Case {
    float playerX;
    bool held;
    float flown;
  };
  for (const auto& [playerX, held, flown] :
       {Case{0, false, 25}, Case{kArenaHalfWidth - 2, false, 16.4f}, Case{0, true, 25}}) {
    Duel duel(Borvik3);
    duel.Stage(Slot::S1, playerX, playerX - 16);
    duel.Step(0.3);
    duel.villain->Get<EnemyMove>().sedangDiUltimate = held;
    duel.Step(2);
    EXPECT_NEAR(duel.villain->Position().x, playerX - 16 + flown, 0.7);
  }
}

TEST(VillainSkills, TheRadioPullsThePlayerButNotIntoAWall) {
  Duel duel(Borvik2);
  VillainSkill& radio = duel.Stage(Slot::S3, 40, kArenaHalfWidth - 2);
  radio.EksekusiSkill();
  duel.Step(0.5);
  duel.villain->Get<EnemyMove>().Mental();
  duel.villain->mirrored = false;
  duel.Step(1.5);
  EXPECT_NEAR(duel.player->Position().x, 40 + 13, 1);
  duel.Step(4);
  EXPECT_LT(duel.First("radioPrb").Position().x, kArenaHalfWidth - 1);
  EXPECT_NEAR(duel.player->Position().x, kArenaHalfWidth - 1.6f, 0.3);
}

TEST(VillainSkills, AStunnedFrozenOrHeldVillainStillTeleportsAndPulls) {
  const std::vector<std::pair<const char*, std::function<void(EnemyMove&)>>> holds{
      {"stunned", [](EnemyMove& move) { move.Mental(); }},
      {"frozen", [](EnemyMove& move) { move.isFrozen = true; }},
      {"in an ultimate", [](EnemyMove& move) { move.sedangDiUltimate = true; }}};
  for (const auto& [name, hold] : holds) {
    SCOPED_TRACE(name);
    Duel teleport(Borvik5);
    teleport.Stage(Slot::S2, 0, 40).EksekusiSkill();
    hold(teleport.villain->Get<EnemyMove>());
    teleport.Step(1);
    EXPECT_NEAR(teleport.villain->Position().x, 0, 1.5);

    Duel radio(Borvik2);
    radio.Stage(Slot::S3, 40, kArenaHalfWidth - 2).EksekusiSkill();
    hold(radio.villain->Get<EnemyMove>());
    radio.villain->mirrored = false;
    radio.Step(2);
    EXPECT_NEAR(radio.player->Position().x, 40 + 13, 1);
  }
}

TEST(VillainSkills, TheDiveIsOnePushAndTheChaseSteersTheRest) {
  Duel duel(Borvik5);
  const VillainSkill& dive = duel.Stage(Slot::S1, 0, 18);
  auto& chase = duel.villain->Get<EnemyMove>();
  chase.kecepatan = 3;
  ASSERT_TRUE(duel.StepUntil([&] { return dive.sedangCd; }, 0.5));
  duel.Step(2.1);
  EXPECT_EQ(duel.villain->Get<Body>().velocity.x, -chase.kecepatan);
  EXPECT_GT(duel.villain->Position().x, 8) << "it did not dive all the way to the player";
}

TEST(VillainSkills, RunningEscapesTheDiveTheBallsAndTheMissile) {
  struct Case {
    VillainFamily family;
    Slot slot;
    float gap;
    double standing;
  };
  for (const auto& [family, slot, gap, standing] :
       {Case{Borvik5, Slot::S1, 18, 0.7}, Case{Borvik4, Slot::S3, 9, 2.5},
        Case{Borvik6, Slot::S3, 9, 2}}) {
    Duel duel(family);
    duel.Stage(slot, 50, 50 + gap);
    duel.Step(standing);
    duel.game().input().horizontal = -1;
    duel.Step(5.5);
    EXPECT_EQ(duel.Harm(), 0) << int(family) + 1;
  }
}

TEST(VillainSkills, ScriptsOutliveThePlayer) {
  for (const auto family : {Borvik, Borvik2, Borvik3, Borvik4, Borvik5, Borvik6}) {
    for (const double after : {0.0, 0.65, 3.2}) {
      Duel duel(family);
      if (after == 0) duel.player->Destroy();
      duel.villain->ForEachComponent([](Component& each) {
        if (auto* skill = dynamic_cast<VillainSkill*>(&each)) skill->EksekusiSkill();
      });
      duel.Step(after);
      if (duel.player) duel.player->Destroy();
      duel.Step(30);
      duel.villain->ForEachComponent([](Component& each) {
        const auto* skill = dynamic_cast<VillainSkill*>(&each);
        EXPECT_FALSE(skill && skill->sedangCd);
      });
    }
  }
}

}  // namespace
}  // namespace game
