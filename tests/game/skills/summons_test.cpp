#include "game/common/keys.h"
#include "game/skills/minions.h"
#include "game/skills/speed_buff.h"
#include "sparring.h"

namespace game {
namespace {

TEST(Minions, VaktaIsHeldAndSafeForThreeSecondsBeforeHisCountdownBegins) {
  Sparring duel("vakta", 60);
  const std::string cd = std::to_string(duel.player().Get<VaktaS2>().cd);
  duel.game().input().horizontal = 1;
  duel.Tap("btnOnS2");
  const float x = duel.player().Position().x;
  duel.Step(2.9);
  EXPECT_NEAR(duel.player().Position().x, x, 0.01);
  EXPECT_TRUE(duel.The<PlayerHealth>().sedangKebal);
  EXPECT_EQ(duel.Text("textCdS2"), cd);
  duel.Step(1);
  EXPECT_GT(duel.player().Position().x, x + 10);
  EXPECT_FALSE(duel.The<PlayerHealth>().sedangKebal);
  EXPECT_EQ(duel.Text("textCdS2"), cd);
}

TEST(Minions, TheEndOfTheHoldLeavesAnUltimateInvulnerable) {
  Sparring duel("vakta", 20);
  duel.player().Get<FighterUltimate>().TambahEnergy(100);
  duel.Tap("btnOnS2");
  duel.Tap("btnSkillUltimate");
  duel.Step(6);
  EXPECT_TRUE(duel.The<PlayerHealth>().sedangKebal);
  duel.Step(1.1);
  EXPECT_FALSE(duel.The<PlayerHealth>().sedangKebal);
}

TEST(Minions, TenHuntTheEnemyAndGoAfterSixteenSecondsWhateverBecomesOfIt) {
  for (const bool enemyGoes : {false, true}) {
    Sparring duel("vakta", -30);
    duel.Tap("btnOnS2");
    duel.Step(6);
    EXPECT_GT(duel.Dealt(), 0);
    if (enemyGoes) duel.villain().Destroy();
    duel.Step(9.9);
    EXPECT_EQ(duel.Select("minionPrefab").size(), 10);
    duel.Step(1.1);
    EXPECT_FALSE(duel.Shows("minionPrefab"));
  }
}

TEST(Demon, ItKeepsAttackingAndIsAwayFiveSecondsForTheRock) {
  Sparring duel("tasro", -40);
  duel.Step(6);
  const float early = duel.Dealt();
  EXPECT_GT(early, 0);

  duel.Tap("btnOnS2");
  duel.Step(4.9);
  EXPECT_FALSE(duel.Shows("objIblis"));
  EXPECT_EQ(duel.Dealt(), early);
  duel.Step(4);
  EXPECT_GT(duel.Dealt(), early);

  duel.player().Destroy();
  EXPECT_FALSE(duel.Shows("objIblis"));
}

TEST(SpeedBuff, NeitherASecondPressNorTheUpgradeMakesItStackOrStay) {
  for (const auto& [fighter, button, factor] :
       {std::tuple("bang sulor", "btnOnS1", 2.f), {"pak holmer", "btnOnS3", 3.f}}) {
    SCOPED_TRACE(fighter);
    const int karakter = RosterIndex(fighter);
    support::Duel duel(karakter, {{keys::UpgradeKarakter(karakter).name, 10}});
    duel.Disarm();
    const auto& move = duel.The<PlayerMove>();
    const float upgraded = move.speedWalk * 1.4f;
    duel.player().Get<SpeedBuff>().cd = 1;
    duel.Tap(button);
    duel.Step(4);
    duel.Tap(button);
    duel.Step(9.9);
    EXPECT_FLOAT_EQ(move.Speed(), upgraded * factor);
    EXPECT_TRUE(duel.Shows("objEfek"));
    duel.Step(0.2);
    EXPECT_FLOAT_EQ(move.Speed(), upgraded);
    EXPECT_FALSE(duel.Shows("objEfek"));
  }
}

TEST(SpeedBuff, PakHolmerCountsDownInStepsOfThreeSeconds) {
  Sparring duel("pak holmer", -30);
  duel.player().Get<PakHolmerS3>().cd = 2;
  duel.Tap("btnOnS3");
  duel.Step(5.9);
  EXPECT_EQ(duel.Text("textCdS3"), "1");
  duel.Step(0.2);
  EXPECT_TRUE(duel.IsLit("btnOnS3"));
}

}  // namespace
}  // namespace game
