/*
 * Drives buttons, a joystick and a scrolling list with simulated fingers. The tests take touch
 * points from Where or use fixed ones, send them through Stroke or straight to the input, and run
 * frames so that the interface reacts. Clicks of the counted buttons add up in one shared counter.
 */
#include "content/ui/panels.h"
#include "engine/ui/joystick.h"
#include "engine/ui/stage.h"
#include "support/bare_game.h"

namespace {

using namespace content;

class TouchTest : public support::BareGame {
 protected:
  Button& AddCounted(Object& parent, const Place& place) {
    Button& button = AddTextButton(parent, "tombol", place, "");
    OnClick(button, [this] { ++clicks; });
    return button;
  }

  Vec2 Where(const Component& widget) {
    // Lays the canvas out first, since the frame read below depends on it. Rows::All also places
    // list rows that are scrolled out of view.
    Stage(game, Rows::All);
    return ScreenFrame(widget.object()).origin;
  }

  void Stroke(std::initializer_list<Vec2> points, Input::Finger finger = 0) {
    for (const Vec2 point : points) {
      game.input().Touch(finger, point);
      Frames(1);
    }
    game.input().Lift(finger);
    Frames(1);
  }

  Object& canvas = AddCanvas(scene.Add("layar"), "kanvas");
  int clicks = 0;
};

TEST_F(TouchTest, OneThumbSteersWhileAnotherClicksInAWindowOfAnyShape) {
  auto& stick = AddBox(canvas, "stick", {kBottomLeft, {140, -110}, {180, 180}}).Add<Joystick>();
  stick.knob = stick.object().AddChild("knob");
  const Button& punch = AddCounted(canvas, {kBottomRight, {-100, -80}, {128, 128}});
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
    game.screenSize = size;
    EXPECT_EQ(Where(punch), (size - Vec2{100, 80} * CanvasScale(size)));
    // Finger 1 presses the stick and is already over the button before a frame runs, so the stick
    // must keep the finger that began on it.
    game.input().Touch(1, Where(stick));
    game.input().Touch(1, Where(punch));
    Stroke({Where(punch)}, 2);
    EXPECT_NEAR(stick.Direction().x, 1, 0.01);
    game.input().Lift(1);
    Frames(1);
    EXPECT_EQ(stick.Direction(), Vec2{});
  }
  // One click per screen size, both by finger 2; lifting finger 1 over the button adds none.
  EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, NoClickWhenSlidOffDisabledOrCovered) {
  Button& button = AddCounted(canvas, {kTopLeft, {100, 50}, {160, 64}});
  Stroke({{100, 50}, {400, 50}});
  button.SetInteractable(false);
  Stroke({{100, 50}});
  button.SetInteractable(true);
  AddDialog(canvas, "dialog", "", Vec2{300, 200}).root.SetActive(true);
  Stroke({{100, 50}});
  EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AListScrollsByDragAndWheelAndADragIsNoTap) {
  ScrollList& list = AddList(canvas, "daftar", {.size = {400, 300}}, {0, 90});
  std::vector<Button*> rows;
  for (int i = 0; i < 500; ++i) rows.push_back(&AddCounted(list.object(), {}));
  const Vec2 third = Where(*rows[2]);
  EXPECT_LT(Stage(game).size(), 20u);

  // Rows 90 high put this one at 360 or lower in a list 300 high, so the touch falls outside and
  // must not click.
  Stroke({Where(*rows[4])});
  Stroke({third, third - Vec2{0, 60}, third - Vec2{0, 30}});
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(Where(*rows[2]).y, third.y);

  game.input().TurnWheel(third, 100);
  Frames(1);
  EXPECT_EQ(Where(*rows[2]), third);
  Stroke({third, third + Vec2{3, 3}});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
