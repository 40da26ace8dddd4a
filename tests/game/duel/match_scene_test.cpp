/*
 * Checks the stage of a match rather than the fight: banner, clock, arenas, bottles, walls,
 * camera, buttons, kill notices and the tutorial. Most tests share a fixture that loads a duel and
 * destroys both fighters, so the scene changes just through its own timers and what the test does.
 * Camera tests therefore have to supply a target of their own. The tutorial tests start from a
 * plain playtest instead, with the finished flag removed.
 */
#include <set>

#include "content/match/scale.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/duel/respawn_karakter.h"
#include "game/duel/ui_manager.h"
#include "support/playtest.h"

namespace game {
namespace {

using support::Playtest;

// A duel whose fighters have been sent home, so that nothing happens by itself.
class EmptyDuel : public testing::Test, public Playtest {
 protected:
  EmptyDuel() { Open(); }

  // Also called in the middle of a test to begin another match. References into the previous scene
  // must not be used after that, which is why the accessors below look their objects up on each
  // call.
  void Open() {
    BecomeRegular();
    Load("Duel");
    const auto& spawner = First("RespawnKarakter").Get<RespawnKarakter>();
    for (Object* fighter : {spawner.playerSpawned, spawner.enemySpawned}) {
      if (fighter) fighter->Destroy();
    }
  }

  Scene& scene() const { return game().scene(); }
  UIManager& ui() const { return *scene().Instance<UIManager>(); }
  Camera& camera() const { return *scene().Instance<Camera>(); }
  // With the player destroyed, the camera needs another object to follow, and needs it again after
  // each Open.
  void Follow(Object& target) {
    camera().object().Get<PlayerCameraFollow>().objectTargetPlayer = target;
  }
};

TEST_F(EmptyDuel, OpensWithABannerAndRunsAClock) {
  Step(0.9);
  EXPECT_TRUE(Shows("objStartBattle"));
  Step(0.2);
  EXPECT_FALSE(Shows("objStartBattle"));
  // The steps add up to 125.7 seconds, and the clock shows 02:05 because it drops the fraction.
  Step(124.6);
  EXPECT_EQ(Text("timerText"), "02:05");
}

TEST_F(EmptyDuel, ShowsOneArenaAndInTimeEachOfThem) {
  std::set<std::string> seen;
  // If the three arenas are equally likely, the chance that 20 matches miss one of them is about 3
  // * (2/3)^20, or one in a thousand.
  for (int match = 0; match < 20; ++match) {
    Open();
    std::vector<Object*> arenas = First("MapAcak").Children();
    std::erase_if(arenas, [](Object* arena) { return !arena->IsActive(); });
    ASSERT_EQ(arenas.size(), 1u);
    // A drawing that is missing from its sheet is fatal here.
    if (seen.insert(arenas[0]->name).second) Draw();
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(EmptyDuel, BottlesOfBothKindsComeAtTheSetIntervalsAndStay) {
  const auto count = [&](const char* tag) { return scene().AllTagged(tag).size(); };
  const auto bottles = [&] { return count(tags::kBotolEnergy) + count(tags::kBotolHealth); };
  for (size_t dropped = 0; dropped < 12; ++dropped) {
    const Ticks since = game().clock().now();
    // The limit of 41 is just above the longest interval, 40. Comparing with the exact total also
    // proves that earlier bottles stay: if one vanished, the count would fall short and the wait
    // would time out.
    ASSERT_TRUE(StepUntil([&] { return bottles() == dropped + 1; }, 41));
    // Rounding absorbs the few ticks by which a drop can miss the whole second.
    const auto waited = std::lround(ToSeconds(game().clock().now() - since));
    EXPECT_TRUE(waited == 28 || waited == 34 || waited == 40) << waited;
  }
  EXPECT_GT(count(tags::kBotolEnergy), 0u);
  EXPECT_GT(count(tags::kBotolHealth), 0u);
}

TEST_F(EmptyDuel, NothingIsThrownOutOfTheArena) {
  for (const float angle : {0.f, 45.f, 90.f, 180.f, 270.f}) {
    const auto build = [&](Object& crate) {
      crate.Add<Body>().velocity = Heading(angle) * 380;
      crate.Add<Collider>(
          ColliderDef{.shape = Shape::Box(content::kFighterSize), .meets = layers::kGround});
    };
    Object& crate = scene().Spawn({"peti", build}, Vec2{0, 20});
    Step(1);
    const Rect inside{{-content::kArenaHalfWidth, 0},
                      {content::kArenaHalfWidth, content::kArenaHeight}};
    EXPECT_TRUE(inside.Contains(crate.Position())) << angle;
  }
}

TEST_F(EmptyDuel, TheCameraGlidesAfterItsTargetAndRemembersItsZoom) {
  Object& target = scene().Add("sasaran", {-22, 6});
  Follow(target);
  Frame();
  EXPECT_FLOAT_EQ(camera().size, 35);
  target.localPosition = {38, 6};
  Frame();
  // The target leaps 60 units, from -22 to 38, yet one frame later the camera is expected at about
  // -17. It has to ease towards the target, not jump with it.
  EXPECT_NEAR(camera().object().Position().x, -17, 0.1);
  Step(2);
  // The camera settles 12 above its target, hence 18 for a target at 6.
  EXPECT_LT(Distance(camera().object().Position(), {38, 18}), 0.1);

  const Vec2 slider = ScreenPoint("cameraSlider");
  Drag(slider, slider + Vec2{300, 0});
  EXPECT_FLOAT_EQ(camera().size, 40);
  EXPECT_FLOAT_EQ(prefs().GetFloat("CameraZoom"), 1);

  // A stored zoom outside the range has to end at size 30 instead of running off the scale, just
  // as a full slider gives 40.
  prefs().SetFloat("CameraZoom", -7);
  Open();
  Follow(scene().Add("sasaran"));
  Frame();
  EXPECT_FLOAT_EQ(camera().size, 30);
}

TEST_F(EmptyDuel, NoOverlayKeepsAThumbFromTheControls) {
  for (Object* overlay : {ui().objPanelDead, ui().objPanelUltimate, ui().objPanelUltimateEnemy,
                          ui().objanimbotol, ui().objanimbotolhealth}) {
    // All overlays are switched on together, so a single one that swallows touches makes a button
    // miss its press.
    overlay->SetActive(true);
  }
  for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
    game().screenSize = size;
    for (Button* button : {ui().btnJump, ui().btnOnPukul, ui().btnOnS1, ui().btnOnS2, ui().btnOnS3,
                           ui().btnMedkit, ui().btnSkillUltimate}) {
      Object& listener = scene().Add("pendengar");
      int presses = 0;
      button->SetInteractable(true);
      // The handler refers to a counter that dies with this round of the loop, so the object it is
      // connected to is destroyed before the round ends.
      button->clicked.Connect(listener, [&] { ++presses; });
      game().input().Touch(1, ScreenPoint(button->object().name));
      // The press must count in the very frame the thumb lands, before it is lifted.
      Frame();
      EXPECT_EQ(presses, 1) << button->object().name << " at width " << size.x;
      game().input().Lift(1);
      listener.Destroy();
    }
  }
  Tap("Keluar");
  EXPECT_EQ(SceneName(), "Lobby");
}

TEST_F(EmptyDuel, KillNoticesStackAndRemoveThemselves) {
  Object& older = ui().t4NotifKill->Spawn(ui().objNotifKill);
  Step(1);
  Object& newer = ui().t4NotifKill->Spawn(ui().objNotifKill);
  Step(1);
  LayOut();
  // A gap larger than the height of a notice means that the two don't overlap.
  EXPECT_GT(Distance(older.localPosition, newer.localPosition), newer.Get<Widget>().size().y);
  // The older notice is now 3.1 seconds old and gone, while the newer one, at 2.1 seconds, still
  // shows. One more second removes that too.
  Step(1.1);
  EXPECT_EQ(Select("objNotifKill").size(), 1u);
  Step(1);
  EXPECT_FALSE(Shows("objNotifKill"));
}

void OpenFirstMatch(Playtest& play) {
  play.BecomeRegular();
  // Without this flag the match counts as the first one, and the tutorial opens within about three
  // seconds.
  play.prefs().Delete("TutorialSelesai");
  play.Load("Duel");
  ASSERT_TRUE(play.StepUntil([&] { return play.Shows("objPanelTutor"); }, 3.1));
}

TEST(Tutorial, PausesTheFirstMatchAndHoldsEachPageForThreeSeconds) {
  Playtest play;
  OpenFirstMatch(play);
  std::set<std::string> pages;
  // Stops when the panel closes or when a text comes up twice, so a page that fails to turn ends
  // the loop instead of hanging the test.
  while (play.Shows("objPanelTutor") && pages.insert(play.Text("penjelasan")).second) {
    EXPECT_EQ(play.Select("panelTutorial").size(), 1u);
    EXPECT_EQ(play.Int("TutorialSelesai"), 0);
    // The button is dark at 2.8 seconds and can be tapped at 3.1.
    play.Step(2.8);
    EXPECT_FALSE(play.IsLit("nextButton"));
    play.Step(0.3);
    play.Tap("nextButton");
  }
  EXPECT_EQ(pages.size(), 4u);
  EXPECT_EQ(play.Int("TutorialSelesai"), 1);
  play.Step(1.5);
  // The four pages took over twelve seconds, none of which reached the clock. It shows the three
  // or so seconds before the tutorial plus the 1.5 after it.
  EXPECT_EQ(play.Text("timerText"), "00:04");

  play.Load("Duel");
  play.Step(4);
  EXPECT_FALSE(play.Shows("objPanelTutor"));
}

TEST(Tutorial, CanBeLeftWithoutLeavingTheGamePaused) {
  Playtest play;
  OpenFirstMatch(play);
  play.Tap("Keluar");
  EXPECT_EQ(play.SceneName(), "Lobby");
  // The tutorial stops time, so leaving it has to start time again or the lobby would stand still.
  EXPECT_EQ(play.game().clock().timeScale, 1);
  EXPECT_EQ(play.Int("TutorialSelesai"), 0);
}

}  // namespace
}  // namespace game
