/*
 * Moves a villain or a tower behind the on-screen controls and checks that a control fades where
 * it would hide the target. Over stages the game and compares the screen rectangles of the
 * controls with that of the target's collider. Its strength argument tells controls that are still
 * too solid from those that merely cover the target.
 */
#include "engine/ui/stage.h"
#include "engine/ui/widget.h"
#include "support/duel.h"
#include "support/online_match.h"

namespace {

using namespace game;
using support::Duel;
using support::Playtest;

// A duel on a screen of that shape, with a villain that stands where it is put.
void OpenDuel(Playtest& play) {
  play.BecomeRegular();
  play.Load("Duel");
  play.game().scene().Instance<EnemyMove>()->modeBantai = true;
}

Object& Villain(const Playtest& play) { return *play.game().scene().FindTagged("Enemy"); }

// The controls drawn over what `target` is at more than `strength`.
std::vector<std::string> Over(Playtest& play, const Object& target, float strength = 0.5f) {
  const std::vector<Staged> stage = Stage(play.game());
  const Shape& shape = target.Get<Collider>().shape;
  const Rect body = ScreenFrame(target).Bounds(Rect::Around(shape.offset, shape.size));
  const Object& canvas = play.First("UIManager/kendali");
  std::vector<std::string> over;
  for (const Staged& each : stage) {
    const auto* widget = each.object->Find<Widget>();
    // Only direct children of the canvas count, so a control's own parts are not listed apart.
    if (each.object->parent() != &canvas || !widget) continue;
    const bool covers = each.toScreen.Bounds(widget->Area()).Overlaps(body);
    if (covers && each.tint.a > strength) over.push_back(each.object->name);
  }
  return over;
}

TEST(ControlsGiveWay, NoneStaysOpaqueOverTheVillainWhereverItStands) {
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}}) {
    Playtest play({}, screen);
    OpenDuel(play);
    Object& player = *play.game().scene().FindTagged("Player");
    player.SetPosition({0, 6});
    play.Step(2);
    // Counts overlaps of any visible opacity. Were it still zero at the end, no control had ever
    // been in the way and the empty lists would prove nothing.
    size_t behind = 0;
    for (float gap = 0; gap <= 64; gap += 1.5f) {
      for (const float height : {6.f, 12.f, 20.f}) {
        player.SetPosition({0, 6});
        Villain(play).SetPosition({gap, height});
        // One frame is all a control gets to fade to the limit after the villain is put in a new
        // place.
        play.Frame();
        EXPECT_THAT(Over(play, Villain(play)), testing::IsEmpty()) << screen.x << " wide, " << gap;
        behind += Over(play, Villain(play), 0).size();
      }
    }
    EXPECT_GT(behind, 0u) << screen.x;
  }
}

TEST(ControlsGiveWay, ComeBackOnceTheVillainHasGoneAndStillTakeTouches) {
  Duel duel;
  duel.Disarm();
  const Object& jump = duel.First("btnJump");
  const Object& punch = duel.First("btnOnPukul");
  duel.Stand(58);
  duel.Step(2);
  // Only what stands over the villain gives way, not the row it belongs to.
  EXPECT_THAT(Over(duel, duel.villain(), 0), testing::ElementsAre("btnJump"));
  EXPECT_LT(jump.tint.a, 0.5f);
  EXPECT_EQ(punch.tint.a, 1);
  // A faded control still has to take the tap; the height afterwards shows that the jump happened.
  duel.Tap("btnJump");
  duel.Step(0.2);
  EXPECT_GT(duel.player().Position().y, 7);

  duel.Stand(6);
  duel.Step(0.5);
  EXPECT_EQ(jump.tint.a, 1);
}

TEST(ControlsGiveWay, NoneStaysOpaqueOverTheEnemyTowerOnline) {
  support::OnlineMatch match;
  match.Start({0, 0});
  Playtest& play = match[0];
  const Object& tower = play.First("TowerTim2");
  size_t behind = 0;
  // Eleven stops, from 50 down to 10 before the tower.
  for (float before = 50; before >= 10; before -= 4) {
    match.Place(0, tower.Position().x - before);
    match.Step(1);
    EXPECT_THAT(Over(play, tower), testing::IsEmpty()) << before << " before the tower";
    behind += Over(play, tower, 0).size();
  }
  EXPECT_GT(behind, 0u);
}

}  // namespace
