/*
 * Checks the skills that move their own user: leaps, teleports, shadows to change places with, a
 * dash, vanishing and rope flight. The duels place the fighter and the enemy, tap, and compare
 * positions with the floor height of 6 and the arena's edges. Buttons are watched too, since
 * whether a press was spent shows in whether its button goes dark.
 */
#include "content/match/scale.h"
#include "game/common/keys.h"
#include "game/fighter/upgrade.h"
#include "game/skills/shadow_clones.h"
#include "game/skills/teleport.h"
#include "game/skills/vanish.h"
#include "sparring.h"

namespace game {
namespace {

using content::kArenaHalfWidth;
using content::kArenaHeight;

TEST(Leap, PirsaFollowsHerLaunchUpAndDrivesTheEnemyDown) {
  Sparring duel("pirsa", 4);
  // Any height above her counts, so only once the two have settled on the floor.
  duel.Step(0.3);
  EXPECT_FALSE(duel.IsLit("btnOnS3"));
  // S2 has to come first: it sends the enemy up, and only an enemy above her makes S3 available.
  duel.Tap("btnOnS2");
  duel.Step(0.6);
  duel.Tap("btnOnS3");
  duel.Step(0.5);
  EXPECT_GT(duel.player().Position().y, 25);
  ASSERT_TRUE(duel.StepUntil([&] { return duel.VillainBody().velocity.y < -120; }, 0.8));
  // She comes down along with the enemy she strikes.
  EXPECT_LT(duel.PlayerBody().velocity.y, 0);
}

TEST(Leap, HajiJambolDivesFasterThanHeWouldFall) {
  Sparring duel("haji jambol", 4);
  duel.Tap("btnOnS3");
  // Above 25 at 0.45 seconds and on the floor half a second later, which a plain fall would not
  // manage.
  duel.Step(0.45);
  EXPECT_GT(duel.player().Position().y, 25);
  duel.Step(0.5);
  EXPECT_NEAR(duel.player().Position().y, 6, 0.1);
}

TEST(Teleport, HajiJambolStopsShortOfTheEnemyAndClearOfTheWall) {
  Sparring duel("haji jambol", -30);
  duel.Tap("btnOnS2");
  // The enemy is on the left, so a negative gap means that he stops on the near side and does not
  // pass him.
  EXPECT_NEAR(duel.Gap(), -duel.player().Get<HajiJambolS2>().offsetTeleport, 0.1);

  // Starts 2 from the left wall with the enemy half a unit away, where there is little room for
  // the usual distance.
  Sparring cornered("haji jambol", 0.5f, 2 - kArenaHalfWidth);
  cornered.Tap("btnOnS2");
  EXPECT_GT(cornered.player().Position().x, 1.4f - kArenaHalfWidth);
}

TEST(Teleport, UlpoLandsOnTheEnemyOrWarnsThatThereIsNone) {
  Sparring duel("ulpo", 60);
  duel.Tap("btnOnS3");
  EXPECT_NEAR(duel.Gap(), 0, 0.1);

  ASSERT_TRUE(duel.StepUntil([&] { return duel.IsLit("btnOnS3"); }, 20));
  duel.villain().Destroy();
  duel.Tap("btnOnS3");
  // The press is spent even though nobody was there to land on.
  EXPECT_FALSE(duel.IsLit("btnOnS3"));
  EXPECT_EQ(duel.warnings,
            std::vector<std::string>{"Tidak ada musuh dengan tag 'Enemy' ditemukan."});
}

TEST(Teleport, AyahBoranNeedsHisMarkerAndStandsOnTheFloorBesideIt) {
  Sparring duel("ayah boran", -30);
  duel.Tap("btnOnS2");
  // Without a marker the press costs nothing and the button stays lit.
  EXPECT_TRUE(duel.IsLit("btnOnS2"));

  // The marker lies at height 1 but he must arrive at 6, so only its horizontal place is taken
  // over.
  duel.game().scene().Add(AyahBoranS2::kMarkerName, {40, 1});
  duel.Tap("btnOnS2");
  EXPECT_LT(Distance(duel.player().Position(), {40, 6}), 0.1f);
  EXPECT_FALSE(duel.IsLit("btnOnS2"));
}

TEST(ShadowClones, EachIsUsedOnceAndTheLastStartsTheCountdown) {
  Sparring duel("kuswet", 40);
  auto& skill = duel.player().Get<KuswetS2>();
  const auto point = [&](float x) { return &duel.game().scene().Add("titik", {x, 6}); };
  // Of four points one is null and is skipped in silence, and one lies past maxX and draws a
  // warning numbered from zero. Two shadows remain.
  skill.spawnPoints = {point(-20), nullptr, point(skill.maxX + 1), point(20)};
  const auto shadows = [&] { return duel.Select(skill.bayanganPrefab.name).size(); };

  duel.Tap("btnOnS2");
  EXPECT_EQ(duel.warnings, std::vector<std::string>{"Bayangan 2 keluar batas, tidak di-spawn."});
  EXPECT_EQ(shadows(), 2u);
  duel.Tap("btnOnS2");
  // Either shadow may be taken first, so the side is noted and the second jump must lead to the
  // opposite one.
  const float first = duel.player().Position().x;
  EXPECT_NEAR(std::abs(first), 20, 0.1);
  // One shadow is still waiting, so the countdown may not have begun.
  ASSERT_TRUE(duel.IsLit("btnOnS2"));
  duel.Tap("btnOnS2");
  EXPECT_NEAR(duel.player().Position().x, -first, 0.1);
  EXPECT_EQ(shadows(), 0u);

  EXPECT_FALSE(duel.IsLit("btnOnS2"));
  ASSERT_TRUE(duel.StepUntil([&] { return duel.IsLit("btnOnS2"); }, 30));
  duel.Tap("btnOnS2");
  // Copied before the player is destroyed, because `skill` refers to one of his components and
  // dies with him.
  const std::string shadow = skill.bayanganPrefab.name;
  duel.player().Destroy();
  duel.Frame();
  EXPECT_FALSE(duel.Shows(shadow));
}

TEST(Dash, GoesThirtyTheWayGosliFacesOrUpToTheWall) {
  // Thirty from -60 would be -90; the second case must end 1.5 short of the wall instead.
  for (const auto& [from, to] : {std::pair{0.f, -30.f}, {-60.f, 1.5f - kArenaHalfWidth}}) {
    Sparring duel("gosli", 20, from);
    duel.FaceLeft();
    duel.Tap("btnOnS2");
    duel.Step(0.7);
    EXPECT_NEAR(duel.player().Position().x, to, 0.5);
  }
}

TEST(Vanish, KohLintukIsSeeThroughJustWhileHeTakesNoHarm) {
  // An upgrade shortens the countdown, and the look with it.
  const int kohLintuk = RosterIndex("koh lintuk");
  for (const int level : {0, 10}) {
    SCOPED_TRACE(level);
    support::Duel duel(kohLintuk, {{keys::UpgradeKarakter(kohLintuk).name, level}});
    duel.Disarm();
    duel.Stand(30);
    // The upgrade takes effect only after this delay, and `cd` read any earlier could be the old
    // value.
    duel.Step(Upgrade::kDelay);
    auto& health = duel.The<PlayerHealth>();
    const Rig& figure = duel.player().Get<Rig>();
    duel.Tap("btnOnS1");
    // Struck 0.1 seconds before the countdown ends and again 0.1 after it, so protection and look
    // must both end in between.
    duel.Step(duel.player().Get<KohLintukS1>().cd - 0.1);
    health.KuranginDarah(100);
    EXPECT_EQ(health.jumlahDarah, health.jumlahMaxDarah);
    EXPECT_FLOAT_EQ(figure.color.a, 0.2f);

    duel.Step(0.2);
    health.KuranginDarah(100);
    EXPECT_LT(health.jumlahDarah, health.jumlahMaxDarah);
    EXPECT_EQ(figure.color.a, 1);
  }
}

class RopeFlight : public testing::Test, public Sparring {
 protected:
  RopeFlight() : Sparring("ulpo", 30, -60) {}

  // Holds the stick for three frames. `way` is in the world's sense, with y up.
  void Push(Vec2 way) {
    const Vec2 stick = ScreenPoint("UlpoS2joystick");
    // The first touch lands on the middle of the stick to take hold of it, and the next three pull
    // it 60 aside. Height is negated because the screen counts downwards.
    for (const float tilt : {0.f, 60.f, 60.f, 60.f}) {
      game().input().Touch(0, stick + way * Vec2{tilt, -tilt});
      Frame();
    }
    game().input().Lift(0);
    Frame();
  }
  size_t Ropes() const { return Select("tali").size(); }
  // A flight is over when no rope is left in the scene.
  bool Lands(double seconds) {
    return StepUntil([this] { return Ropes() == 0; }, seconds);
  }
};

TEST_F(RopeFlight, CutsAnEnemyOnTheWayAndEndsShortOfTheWall) {
  EXPECT_FALSE(Shows("btnOnS2"));
  Push({1, 0});
  EXPECT_EQ(Ropes(), 1u);
  ASSERT_TRUE(Lands(2.5));
  // The rope ends 20 short of the wall, with the enemy at -30 on the way there from -60.
  EXPECT_NEAR(player().Position().x, kArenaHalfWidth - 20, 1);
  EXPECT_LT(The<EnemyHealth>().jumlahDarah, The<EnemyHealth>().jumlahMaxDarah);
}

TEST_F(RopeFlight, EndsInsideTheArenaWhereverItIsAimed) {
  // Twenty directions from -5 to 356 degrees, upward, downward and sideways.
  for (float angle = -5; angle < 360; angle += 19) {
    SCOPED_TRACE(angle);
    Stand(30);
    Push(Heading(angle));
    ASSERT_TRUE(Lands(2));
    EXPECT_GT(player().Position().y, 5.9f);
    EXPECT_LT(player().Position().y, kArenaHeight - 5.9f);
    // After the rope lets go he must fall back to the floor, wherever the flight ended.
    Step(2);
    EXPECT_NEAR(player().Position().y, 6, 0.1);
  }
}

TEST_F(RopeFlight, HoldsFourRopesAtMostAndSkillThreeCutsThemAll) {
  // The fifth push must add nothing while four ropes are out.
  for (int push = 0; push < 5; ++push) Push({1, 0.1f});
  EXPECT_EQ(Ropes(), 4u);
  const Vec2 before = player().Position();
  Step(0.25);
  // Several ropes do not add up their pull: he flies at 80, so 20 units in a quarter of a second.
  EXPECT_NEAR(Distance(before, player().Position()), 80 * 0.25, 1);

  Tap("btnOnS3");
  Step(1);
  EXPECT_EQ(Ropes(), 0u);
  EXPECT_NEAR(Gap(), 0, 0.5);
  // Cutting ropes in mid-flight must also give back his weight and his resting clip, as a normal
  // landing would.
  EXPECT_EQ(PlayerBody().gravityScale, kFighterGravityScale);
  EXPECT_EQ(ClipOf(player()), "diam");
}

}  // namespace
}  // namespace game
