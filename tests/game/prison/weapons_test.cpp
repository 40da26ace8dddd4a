/*
 * Tries the prison's bombs and guns on Pruwik. Bombs are placed by poking the world while the
 * switch is on, and guns fire while a finger is held near them. Damage, coins and the objects left
 * in the scene tell what happened.
 */
#include "cell.h"

namespace game {
namespace {

TEST(Boom, EachPressPlacesOneAtMostEveryHalfSecond) {
  // At 0.4 apart the presses fall at 0, 0.4, 0.8 and 1.2; those at 0.4 and 1.2 come too soon after
  // a bomb, leaving 2. At 0.6 all four count.
  for (const auto& [apart, bombs] : {std::pair(0.4, 2), {0.6, 4}}) {
    Cell cell;
    cell.Poke({-8, 4});
    cell.Tap("Boom OFF");
    EXPECT_EQ(cell.Count("prefabBoom"), 0);
    for (int press = 0; press < 4; ++press) {
      cell.Poke({-8, 4});
      cell.Step(apart - 2 * Cell::kFrameTime);
    }
    EXPECT_EQ(cell.Count("prefabBoom"), bombs) << apart;
    EXPECT_EQ(cell.Text("textKeterangan"), "Boom ON");
  }
}

TEST(Boom, HurtsAndPushesOnlyWithinItsReach) {
  for (const auto& [distance, damage] : {std::pair(10.f, 3), {25.f, 0}}) {
    Cell cell;
    // Starting by the left wall leaves room to set a bomb 25 units away.
    const Vec2 start{-10.5f, cell.pruwik().Position().y};
    cell.pruwik().SetPosition(start);
    cell.Tap("btnOnOffBoom");
    cell.Poke(start + Vec2{distance, 0});
    cell.Step(1.9);
    EXPECT_EQ(cell.Damage(), 0);
    cell.Step(0.7);
    EXPECT_EQ(cell.Damage(), damage);
    // Compares two truths: he has moved if, and only if, he was hurt.
    EXPECT_EQ(Distance(cell.pruwik().Position(), start) > 0.2f, damage > 0);
    EXPECT_FALSE(cell.Shows("prefabBoom"));
  }
}

TEST(Senjata, EachGunFiresOnlyWhileHeldAndDealsItsOwnDamage) {
  for (const auto& [gun, damage] :
       {std::pair("Pistol", 1.f), {"Senapan", 1.5f}, {"Laser", 2.f}, {"Meriam", 2.5f}}) {
    SCOPED_TRACE(gun);
    Cell cell;
    // A gun is already out when the next is chosen, so the count of 1 below shows that guns
    // replace each other.
    cell.Tap("buttons/Pistol");
    cell.Tap(fmt::format("buttons/{}", gun));
    cell.Step(1);
    ASSERT_EQ(cell.Count("prefabSenjata"), 1);
    EXPECT_FALSE(cell.Shows("peluruPrefab"));

    cell.Hold(cell.First("prefabSenjata").Position() + Vec2{2, 0});
    cell.Step(1);
    cell.Draw();
    cell.Lift();
    cell.Step(3);
    // One second of holding gives five shots, so Senapan deals 5 * 1.5 = 7.5. The coins stay at
    // five because they go by hits.
    EXPECT_EQ(cell.Damage(), 5 * damage);
    EXPECT_EQ(cell.Count("prefabCoin"), 5);
  }
}

TEST(Senjata, PointsAtTheFingerWhileHeldAndAtPruwikWhenLetGo) {
  Cell cell;
  cell.Tap("buttons/Pistol");
  const Object& gun = cell.First("prefabSenjata");
  cell.Hold(gun.Position() + Vec2{0.8f, 0.8f});
  cell.Hold({9, 4});
  EXPECT_NEAR(gun.angle, 45, 0.1f);
  cell.Lift();
  EXPECT_NEAR(gun.angle, AngleOf(cell.pruwik().Position() - gun.Position()), 0.1f);
  cell.Step(2);
  EXPECT_FALSE(cell.Shows("peluruPrefab")) << "the walls stop bullets";
}

}  // namespace
}  // namespace game
