/*
 * Checks skills that move or hide a fighter: leaps, a drop onto an enemy, fading, shadows and
 * ropes. The player's client starts the move, and the tests then compare where the copies end up,
 * or what they show, on the other clients. OnlineRopes adds a joystick gesture, Push, and
 * RopeEnds, which reads where one client's ropes lead.
 */
#include "engine/animation/rig.h"
#include "engine/render/line.h"
#include "game/fighter/health.h"
#include "game/online/photon_player_move.h"
#include "game/skills/shadow_clones.h"
#include "support/online_match.h"

namespace game {
namespace {

using support::Karakter;
using support::OnlineMatch;

float Lost(const Object& fighter) {
  return fighter.Get<Health>().jumlahMaxDarah - fighter.Get<Health>().jumlahDarah;
}

TEST(OnlineMovement, BoranLandsOnTheEnemyHeTouches) {
  OnlineMatch match;
  match.Start({Karakter("Boran"), Karakter("Boran")});
  // The enemy is out of reach at the start; the button is tapped only after the two stand 7 units
  // apart.
  EXPECT_FALSE(match[0].IsLit("btnOnS3"));
  match.Place(0, 0);
  match.Place(1, 7);
  match.Step(0.3);
  match[0].Tap("btnOnS3");
  match.Step(1);
  for (const int viewer : {0, 1}) EXPECT_NEAR(match.Copy(viewer, 0).Position().x, 7, 0.3);
  EXPECT_GT(Lost(match.Own(1)), 0);
}

TEST(OnlineMovement, PirsaSlamsAnEnemyWhoJumpsOverHer) {
  OnlineMatch match;
  match.Start({Karakter("Pirsa"), Karakter("Boran")});
  match.Place(0, 0);
  match.Place(1, 3);
  match[1].Tap("btnJump");
  match.Step(0.3);
  match[0].Tap("btnOnS3");
  match.Step(0.8);
  EXPECT_TRUE(match.Own(1).Get<PhotonPlayerMove>().kenaTendangan);
  match.Step(0.4);
  EXPECT_FALSE(match.Own(1).Get<PhotonPlayerMove>().kenaTendangan);
  match.Step(0.3);
  EXPECT_GT(Lost(match.Own(1)), 0);
}

TEST(OnlineMovement, EveryClientDropsUlpoOnTheSameEnemy) {
  OnlineMatch match;
  match.Start({Karakter("Ulpo"), Karakter("Boran"), Karakter("Boran"), Karakter("Boran")});
  match.Place(1, 0);
  match.Place(3, 40);
  match.Step(0.3);
  match[0].Tap("btnOnS3");
  for (int viewer = 0; viewer < match.size(); ++viewer) {
    const auto x = [&] { return match.Copy(viewer, 0).Position().x; };
    // The loop goes on in one running match, so a client that is already past -20 needs no further
    // wait. The enemies stand at 0 and 40, so a position below 1 shows that this client chose
    // player 1.
    ASSERT_TRUE(match.StepUntil([&] { return x() > -20; }, 0.3));
    EXPECT_LT(x(), 1) << viewer;
  }
}

TEST(OnlineMovement, KohLintukFadesForEveryoneAndTakesNoHarm) {
  OnlineMatch match;
  match.Start({Karakter("Koh Lintuk"), Karakter("Boran")});
  match.Place(0, 0);
  match.Place(1, 5, true);
  match[0].Tap("btnOnS1");
  match.Step(1.2);
  // Thrown from 5 units while the fade lasts, so the unchanged health comes from the skill and not
  // from a missed chance to hit.
  match[1].Tap("btnOnPukul");
  match.Step(1);
  for (const int viewer : {0, 1}) {
    EXPECT_FLOAT_EQ(match.Copy(viewer, 0).Get<Rig>().color.a, 0.2f);
    EXPECT_EQ(Lost(match.Copy(viewer, 0)), 0);
  }
}

TEST(OnlineMovement, KuswetsShadowsRunOutEverywhereAndHisCopiesEndWhereHeIs) {
  OnlineMatch match;
  match.Start({Karakter("Kuswet"), Karakter("Boran")});
  match.Place(0, 0);
  match.Step(0.3);
  const std::string shadow = match.Own(0).Get<KuswetS2>().bayanganPrefab.name;
  // Goes on until the button goes dark, with ten presses as a bound so that a button which stays
  // lit cannot keep the test running.
  for (int press = 0; press < 10 && match[0].IsLit("btnOnS2"); ++press) {
    match[0].Tap("btnOnS2");
    match.Step(0.8);
    EXPECT_EQ(match[1].Select(shadow).size(), match[0].Select(shadow).size());
    EXPECT_LT(Distance(match.Copy(1, 0).Position(), match.Own(0).Position()), 1);
  }
  EXPECT_FALSE(match[1].Shows(shadow));
  EXPECT_TRUE(match[0].Shows("textCdS2"));
}

class OnlineRopes : public testing::Test {
 protected:
  OnlineRopes() {
    match.Start({Karakter("Ulpo"), Karakter("Ulpo")});
    match.Place(0, -45);
    match.Place(1, 20);
    match.Step(0.3);
  }

  void Push(Vec2 way) {
    Input& input = match[0].game().input();
    const Vec2 stick = match[0].ScreenPoint("UlpoS2joystick");
    for (const float tilt : {0.f, 60.f, 70.f}) {
      // Screen y grows downwards, so the upward part of the push is negated: {1, 0.05} at a tilt
      // of 70 moves the finger by 70 and -3.5. The first touch has no tilt and so lands on the
      // centre of the stick, from where the drag begins.
      input.Touch(0, stick + way * Vec2{tilt, -tilt});
      match.Step(0.02);
    }
    input.Lift(0);
    match.Step(0.02);
  }

  std::vector<Vec2> RopeEnds(int viewer) {
    std::vector<Vec2> ends;
    for (const Object* rope : match[viewer].Select("tali")) ends.push_back(rope->Get<Line>().to);
    return ends;
  }

  OnlineMatch match;
};

TEST_F(OnlineRopes, EveryCopyFliesToTheSameEndsAndCutsTheEnemyOnTheWay) {
  Push({1, 0});
  Push({1, 0.05f});
  match.Step(0.2);
  // Asserted first, because two empty lists would also compare equal below.
  ASSERT_EQ(RopeEnds(0).size(), 2u);
  EXPECT_EQ(RopeEnds(1), RopeEnds(0));

  match.Step(3);
  EXPECT_TRUE(RopeEnds(0).empty() && RopeEnds(1).empty());
  EXPECT_LT(Distance(match.Copy(1, 0).Position(), match.Own(0).Position()), 0.5f);
  EXPECT_GT(Lost(match.Own(1)), 0);
}

TEST_F(OnlineRopes, TheUltimateCutsTheRopesOnEveryClient) {
  match.Charge(0);
  Push({1, 0.3f});
  match.Step(0.2);
  // Makes sure there is a rope to cut, or the empty lists after the ultimate would prove nothing.
  ASSERT_EQ(RopeEnds(1).size(), 1u);
  match[0].Tap("btnSkillUltimate");
  match.Step(0.2);
  for (const int viewer : {0, 1}) {
    EXPECT_TRUE(RopeEnds(viewer).empty());
    EXPECT_EQ(match.Copy(viewer, 0).Get<Body>().gravityScale, kFighterGravityScale);
  }
}

}  // namespace
}  // namespace game
