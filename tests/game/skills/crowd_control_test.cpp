/*
 * Measures what skills do to their victims: how far they reach, when they land, which way they
 * throw, and how long they pull or freeze. A duel puts the villain at a signed gap from the
 * fighter, negative meaning to the left, taps a button and steps to just before and just after the
 * expected moment. What a skill changes on its victim, such as gravity, freezing or control of the
 * body, must be undone at the end, even when one of the two vanishes halfway.
 */
#include "game/common/layers.h"
#include "game/fighter/tag_karakter.h"
#include "sparring.h"

namespace game {
namespace {

TEST(RangeGating, AButtonIsLitWhileAnEnemyIsInReachAndTheSkillIsReady) {
  struct Case {
    const char* fighter;
    const char* button;
    float reach;
  };
  // A circle reaches the edge of the enemy, 1.5 short of its centre.
  for (const auto& [fighter, button, reach] : {Case{"pirsa", "btnOnS1", 50},
                                               {"pirsa", "btnOnS2", 5},
                                               {"haji jambol", "btnOnS1", 6.5f},
                                               {"haji jambol", "btnOnS2", 50},
                                               {"haji jambol", "btnOnS3", 5},
                                               {"koh lintuk", "btnOnS3", 6.5f},
                                               {"lempur", "btnOnS1", 5},
                                               {"lempur", "btnOnS2", 15},
                                               {"lempur", "btnOnS3", 5}}) {
    SCOPED_TRACE(fmt::format("{} {}", fighter, button));
    // For a reach of 5 the enemy first stands at 5.1, where the button is dark, then at -4.9,
    // where it is lit. Changing sides shows that distance counts and not the way the fighter
    // faces.
    Sparring duel(fighter, reach + 0.1f);
    EXPECT_FALSE(duel.IsLit(button));
    duel.Stand(0.1f - reach);
    ASSERT_TRUE(duel.IsLit(button));

    duel.Tap(button);
    // Close enough at 2, so the button can be dark only because the skill was just used.
    duel.Stand(2);
    EXPECT_FALSE(duel.IsLit(button));
    duel.Step(4);
    duel.Stand(reach + 0.1f);
    // Outlasts the countdown with the enemy out of reach: being ready must not light the button by
    // itself.
    EXPECT_FALSE(duel.StepUntil([&] { return duel.IsLit(button); }, 20));
    duel.Stand(2);
    EXPECT_TRUE(duel.IsLit(button));
  }
}

TEST(CrowdControl, EachBlowSendsItsVictimItsOwnWay) {
  struct Case {
    const char* fighter;
    const char* button;
    // Seconds from the press to the blow, with a tolerance of 0.05 either way.
    float lands;
    // Of a victim at rest, in front of a fighter who faces right.
    Vec2 velocity;
    bool stuns = true;
  };
  for (const Case& blow : {Case{"pirsa", "btnOnS2", 0.3f, {0, 60}, false},
                           {"haji jambol", "btnOnS1", 0.7f, {100, 0}},
                           {"haji jambol", "btnOnS2", 0.3f, {15, 0}},
                           {"koh lintuk", "btnOnS3", 0.7f, {50, 0}},
                           {"lempur", "btnOnS1", 1.2f, {56.6f, -56.6f}},
                           {"lempur", "btnOnS2", 0.4f, {30, 5}},
                           {"lempur", "btnOnS3", 0.5f, {0, 35}}}) {
    for (const float side : {1.f, -1.f}) {
      SCOPED_TRACE(fmt::format("{} {} to {}", blow.fighter, blow.button, side));
      Sparring duel(blow.fighter, 4 * side);
      if (side < 0) duel.FaceLeft();
      // A speed of 5 is far below the weakest blow here, 15, yet above what a standing victim
      // shows.
      const auto flies = [&] { return Length(duel.VillainBody().velocity) > 5; };
      duel.Tap(blow.button);
      EXPECT_FALSE(duel.StepUntil(flies, blow.lands - 0.05));
      ASSERT_TRUE(duel.StepUntil(flies, 0.1));
      // To the left only the horizontal part turns round: {56.6, -56.6} becomes {-56.6, -56.6}.
      EXPECT_LT(Distance(duel.VillainBody().velocity, blow.velocity * Vec2{side, 1}), 0.5f);
      EXPECT_EQ(duel.IsStunned(), blow.stuns);

      // Once it is over, the victim must stand on the floor with ordinary gravity again.
      duel.Step(5);
      EXPECT_NEAR(duel.villain().Position().y, 6, 0.1);
      EXPECT_EQ(duel.VillainBody().gravityScale, kFighterGravityScale);
    }
  }
}

TEST(CrowdControl, AKickReplacesTheVictimsMotionAndAGustAddsToIt) {
  // The victim runs at the fighter with -22. A kick that replaces motion gives 100, where adding
  // would give 78; a gust of 50 that adds gives 28, within 2 of the 30 expected.
  for (const auto& [fighter, button, speed] :
       {std::tuple{"haji jambol", "btnOnS1", 100}, {"koh lintuk", "btnOnS3", 30}}) {
    Sparring duel(fighter, 5);
    duel.Tap(button);
    // Just before the blow at about 0.7, so that the speed set next is still there when it lands.
    duel.Step(0.65);
    duel.VillainBody().velocity.x = -22;
    ASSERT_TRUE(duel.StepUntil([&] { return duel.IsStunned(); }, 0.1));
    EXPECT_NEAR(duel.VillainBody().velocity.x, speed, 2) << fighter;
  }
}

TEST(CrowdControl, APullFollowsPirsaAndEndsBesideHer) {
  Sparring duel("pirsa", 45);
  duel.Tap("btnOnS1");
  // She walks away while pulling, so an end point fixed at the press would leave the enemy too far
  // from her.
  duel.game().input().horizontal = -1;
  duel.Step(0.5);
  EXPECT_NEAR(duel.villain().Position().x, 20, 2);
  ASSERT_TRUE(duel.StepUntil([&] { return !duel.Shows("selendang"); }, 1.5));
  EXPECT_LT(duel.Gap(), 5);
}

TEST(CrowdControl, FrostHoldsOnlyThoseInFrontForThreeSeconds) {
  // Just inside the reach of 40, just outside it, and very near but behind her.
  for (const auto& [gap, freezes] : {std::pair{39.f, true}, {41.f, false}, {-3.f, false}}) {
    SCOPED_TRACE(gap);
    Sparring duel("sevra", gap);
    duel.Tap("btnOnS1");
    // Still frozen at 3.4 and free at 3.6, which puts the start of the three seconds about half a
    // second after the press.
    duel.Step(3.4);
    EXPECT_EQ(duel.The<EnemyMove>().isFrozen, freezes);
    EXPECT_EQ(duel.Shows("balok es"), freezes);
    duel.Step(0.2);
    EXPECT_FALSE(duel.The<EnemyMove>().isFrozen);
    EXPECT_FALSE(duel.Shows("balok es"));
    EXPECT_NE(duel.ClipOf(duel.villain()), "beku");
  }
}

TEST(CrowdControl, FrostDoesNotThawWhatItDidNotFreeze) {
  Sparring duel("sevra", 10);
  // Frozen beforehand by something other than the skill, so the end of Sevra's frost must leave it
  // alone.
  duel.The<EnemyMove>().isFrozen = true;
  duel.Tap("btnOnS1");
  duel.Step(4);
  EXPECT_TRUE(duel.The<EnemyMove>().isFrozen);
}

TEST(CrowdControl, LempursLastKickReachesTheWholeHordeAndOnlyThenCountsDown) {
  support::Duel horde(RosterIndex("lempur"), {}, "Bantai");
  horde.Step(3);
  const std::vector<Object*> villains = RootsTagged(horde.game().scene(), tags::kEnemy);
  horde.player().SetPosition({0, 6});
  villains.front()->SetPosition({3, 6});
  // Far outside the early kicks: at 1.4 seconds the near villain is in the air and this one still
  // on the floor.
  villains.back()->SetPosition({60, 6});
  horde.Step(0.1);
  horde.Tap("btnOnS3");
  horde.Step(1.4);
  EXPECT_GT(villains.front()->Position().y, 14);
  EXPECT_LT(villains.back()->Position().y, 7);
  // The countdown waits for the last kick; it must be missing now and present 0.15 seconds later.
  EXPECT_FALSE(horde.Shows("textCdS3"));
  horde.Step(0.15);
  EXPECT_TRUE(horde.Shows("textCdS3"));
  for (const Object* villain : {villains.front(), villains.back()}) {
    EXPECT_LT(villain->Get<Body>().velocity.x, -35);
  }
}

TEST(CrowdControl, EitherSideMayVanishInTheMiddleOfASkill) {
  struct Case {
    const char* fighter;
    const char* button;
    float gap;
    // The moment after the press at which one side is removed, such as 0.7 for Lempur's S1, whose
    // blow lands at 1.2.
    double midway;
  };
  for (const auto& [fighter, button, gap, midway] : {Case{"boran", "btnOnS1", 4, 0.1},
                                                     {"pirsa", "btnOnS1", 45, 0.3},
                                                     {"haji jambol", "btnOnS2", 20, 0.1},
                                                     {"sevra", "btnOnS1", 20, 1},
                                                     {"lempur", "btnOnS1", 4, 0.7},
                                                     {"lempur", "btnOnS3", 4, 1}}) {
    for (const bool victimGoes : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}, victim goes: {}", fighter, button, victimGoes));
      Sparring duel(fighter, gap);
      duel.Tap(button);
      duel.Step(midway);
      (victimGoes ? duel.villain() : duel.player()).Destroy();
      duel.Step(4);
      EXPECT_FALSE(duel.Shows("selendang") || duel.Shows("balok es"));
      if (victimGoes) continue;
      // A victim left kinematic or frozen by a fighter who is gone would have nobody to release
      // it.
      EXPECT_FALSE(duel.VillainBody().kinematic || duel.The<EnemyMove>().isFrozen);
      EXPECT_NEAR(duel.villain().Position().y, 6, 0.1);
    }
  }
}

}  // namespace
}  // namespace game
