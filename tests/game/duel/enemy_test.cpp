/*
 * Puts the villain through its strength settings, choice of attack, turning, stuns, leash and
 * ultimate. The tests set up a situation with Stand, cooldown flags or direct calls on its
 * components, let the duel run, and read the same components back.
 */
#include "game/duel/enemy_tingkat_kemampuan.h"
#include "support/duel.h"

namespace {

using namespace game;
using support::Duel;

// Expects the villain to have a skill in that slot, as the pointer is dereferenced at the end.
// With several, the last one visited wins.
VillainSkill& SkillOf(const Duel& duel, Slot slot) {
  VillainSkill* found = nullptr;
  duel.villain().ForEachComponent([&](Component& each) {
    auto* skill = dynamic_cast<VillainSkill*>(&each);
    if (skill && skill->slot == slot) found = skill;
  });
  return *found;
}

TEST(Villain, IsAsStrongAsTheRankOrTheClassicLevel) {
  struct Case {
    Duel::Keys keys;
    float speed, health, cd;
  };
  // The extreme ranks show the clamping: INT32_MIN gives the values of rank 9, and INT32_MAX stops
  // at 2000 health and a cooldown of 40.
  for (const Case& each : {
           Case{{{"Pangkat", 9}}, 8, 1000, 70},
           Case{{{"Pangkat", 10}}, 8, 1042, 70},
           Case{{{"Pangkat", 199}}, 13, 1958, 46},
           Case{{{"Pangkat", INT32_MAX}}, 13, 2000, 40},
           Case{{{"Pangkat", INT32_MIN}}, 8, 1000, 70},
           Case{{{"modeclassic", 2}, {"kemampuanClassic", 3}}, 14, 5000, 30},
           Case{{{"modeclassic", 1}, {"kemampuanClassic", 4}}, 7, 1000, 100},
       }) {
    SCOPED_TRACE(each.keys.back().second);
    const Duel duel(0, each.keys);
    EXPECT_EQ(duel.The<EnemyMove>().kecepatan, each.speed);
    EXPECT_EQ(duel.The<EnemyHealth>().jumlahDarah, each.health);
    EXPECT_EQ(duel.The<EnemyUltimate>().cd, each.cd);
  }
}

TEST(Villain, StopsWhereItsReadySkillsSayAndUsesOnlyTheAttackOfThatDistance) {
  Duel duel;
  const auto& move = duel.The<EnemyMove>();
  for (const auto& [cooling, stop] :
       {std::pair(Slot::Pukul, 8), {Slot::S3, 13}, {Slot::S2, 18}, {Slot::S1, 4}}) {
    // The flags stay set from round to round: first only Pukul cools, then Pukul and S3, until in
    // the fourth all four do and the distance drops to 4.
    SkillOf(duel, cooling).sedangCd = true;
    duel.Frame();
    EXPECT_EQ(move.batassJarakKeTarget, stop);
  }
  SkillOf(duel, Slot::Pukul).sedangCd = false;
  duel.Stand(9);
  EXPECT_FALSE(SkillOf(duel, Slot::Pukul).sedangCd);
  EXPECT_TRUE(duel.StepUntil([&] { return SkillOf(duel, Slot::Pukul).sedangCd; }, 0.5));
}

TEST(Villain, TurnsOnAPlayerWhoSlipsBehindIt) {
  Duel duel;
  duel.Stand(-4);
  duel.Step(1);
  EXPECT_LT(duel.The<PlayerHealth>().jumlahDarah, 1000);
}

TEST(Villain, IsFreedByTheFirstOfTwoStunsAndWalksHomeFromBeyondItsLeash) {
  Duel duel;
  auto& move = duel.The<EnemyMove>();
  move.Mental();
  duel.Step(1);
  move.Mental();
  // At 2 seconds the second stun is only one second old, yet the flag is down, cleared by the end
  // of the first.
  duel.Step(1);
  EXPECT_FALSE(move.sedangMental);

  move.jarakBatasJauh = 30;
  duel.Stand(-3, 38);
  EXPECT_TRUE(duel.StepUntil([&] { return !move.kembaliKeTengah; }, 5));
  EXPECT_NEAR(duel.villain().Position().x, 2, 0.5);
  EXPECT_EQ(duel.The<PlayerHealth>().jumlahDarah, 1000);
}

TEST(Villain, ItsUltimateComesOnTimeHoldsBothAndLandsOneBlow) {
  Duel duel;
  duel.Disarm();
  const auto running = [&] { return duel.Shows("objPanelUltimateEnemy"); };
  duel.Step(69.5);
  EXPECT_FALSE(running());
  ASSERT_TRUE(duel.StepUntil(running, 2));
  duel.game().input().horizontal = -1;
  duel.The<EnemyHealth>().KuranginDarah(100);
  // The player pushes away yet stays within 9 and loses one blow of 250, while the 100 aimed at
  // the villain do nothing.
  duel.Step(6.9);
  EXPECT_LT(Distance(duel.player().Position(), duel.villain().Position()), 9);
  EXPECT_EQ(duel.The<PlayerHealth>().jumlahDarah, 750);
  EXPECT_EQ(duel.The<EnemyHealth>().jumlahDarah, 1000);
  // The next cooldown starts when the ultimate ends: about 7 + 70 = 77 seconds after it began,
  // which lies between 6.9 + 69 = 75.9 and 78.4.
  duel.Step(69);
  EXPECT_FALSE(running());
  EXPECT_TRUE(duel.StepUntil(running, 2.5));
}

TEST(Villain, ItsUltimateDoesNotPutACorneredPlayerIntoTheWall) {
  Duel duel;
  duel.Stand(4, -73);
  duel.The<EnemyUltimate>().sedangCd = false;
  duel.The<EnemyUltimate>().Ultimate();
  EXPECT_NEAR(duel.player().Position().x, -61, 1);
  EXPECT_FALSE(duel.villain().mirrored);
}

TEST(Villain, StaysInvulnerableInItsUltimateWhenAShieldRunsOut) {
  Duel duel;
  auto& health = duel.The<EnemyHealth>();
  health.MulaiKebal();
  duel.The<EnemyUltimate>().sedangCd = false;
  duel.The<EnemyUltimate>().Ultimate();
  // Ends only the shield's span; the ultimate's own still holds.
  health.AkhiriKebal();
  EXPECT_TRUE(health.sedangKebal);
  duel.Step(7.1);
  EXPECT_FALSE(health.sedangKebal);
}

}  // namespace
