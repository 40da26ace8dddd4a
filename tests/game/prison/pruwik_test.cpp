/*
 * Plays the prison itself, from paying in the lobby to the win panel, and then tries Pruwik's
 * body: punches, throws, bruises, walls, eyes and limbs. Touches go in at world points and each
 * takes a frame, while health, position and sounds are read back from the running scene. Many
 * checks come in pairs, just before and just after a moment, to pin down a timing.
 */
#include "cell.h"

namespace game {
namespace {

TEST(Penjara, APlayerPaysWinsAndGoesHome) {
  support::Playtest play;
  // One coin short of the fee of 200: the refusal must take nothing, while exactly 200 gets in and
  // leaves 0.
  play.prefs().SetInt("jumlahCoin", 199);
  play.OpenLobby();
  play.Tap("Penjara");
  EXPECT_EQ(play.Text("textPesan"), "Coin tidak mencukupi, silahan coba lain kali.");
  EXPECT_EQ(play.Int("jumlahCoin"), 199);
  play.Tap("objPanelPesan/tutup");

  play.prefs().SetInt("jumlahCoin", 200);
  play.Tap("Penjara");
  ASSERT_EQ(play.SceneName(), scenes::kPenjara);
  EXPECT_EQ(play.Int("jumlahCoin"), 0);

  play.Tap("buttons/Laser");
  // The finger stays down through the steps below, so the laser keeps firing without further
  // input.
  play.game().input().Touch(0, play.ScreenPoint("prefabSenjata") + Vec2{100, 0});
  play.Step(60);
  // Bounds the length of the fight: the scoop appears after more than 60 seconds of laser fire but
  // before 180.
  EXPECT_FALSE(play.Shows("objSerokcoin"));
  ASSERT_TRUE(play.StepUntil([&] { return play.Shows("objSerokcoin"); }, 120));
  play.game().input().Lift(0);
  // The win panel opens between 4.9 and 5.3 seconds after the scoop appears, leaving the scoop
  // that time to gather.
  play.Step(4.9);
  EXPECT_FALSE(play.Shows("objpanelWin"));
  EXPECT_GE(play.Int("PenjaraCoins"), 350) << "the scoop gathers the floor";
  play.Step(0.4);
  play.Tap("objpanelWin/ButtonPindahScene");
  EXPECT_EQ(play.SceneName(), scenes::kLobby);
}

TEST(Pruwik, DiesOnceAndGoesOnDroppingCoins) {
  Cell cell;
  // With a single point left, one poke's punch of 1 is enough to kill.
  cell.health().jumlahDarah = 1;
  cell.Poke(cell.pruwik().Position());
  EXPECT_EQ(cell.health().anim->clip().name, "mati");
  EXPECT_TRUE(cell.Heard("voice/dead/pruwik"));
  cell.Step(5.3);
  cell.Tap("objpanelWin/tutup");

  cell.Poke(cell.pruwik().Position());
  EXPECT_EQ(cell.Count("prefabCoin"), 1);
  EXPECT_TRUE(cell.Shows("-1"));
  // Three times the wait for the first panel, so a second death set off by the late punch would
  // have shown itself.
  cell.Step(15);
  EXPECT_FALSE(cell.Shows("objpanelWin"));
  EXPECT_FALSE(cell.Heard("voice/taunt/pruwik-1") || cell.Heard("voice/taunt/pruwik-2"));
}

TEST(Pruwik, TakesOnePunchASecond) {
  // At exactly 1.0 the second punch is still refused; at 1.1 it counts. The times run from press
  // to press, so the two frames of the first Poke come off the wait.
  for (const auto& [apart, punches] : {std::pair(0.9, 1), {1.0, 1}, {1.1, 2}}) {
    Cell cell;
    cell.Poke(cell.pruwik().Position());
    cell.Step(apart - 2 * Cell::kFrameTime);
    cell.Poke(cell.pruwik().Position());
    EXPECT_EQ(cell.Damage(), punches) << apart;
  }
}

TEST(Pruwik, IsPunchedAwayFromTheFingerAndBruisesForTenSeconds) {
  Cell cell;
  // Touches him left of centre, so he must fly to the right.
  cell.Poke(cell.pruwik().Position() + Vec2{-1.5f, 0});
  cell.Step(0.5);
  EXPECT_GT(cell.pruwik().Position().x, 2);
  // Checks at about 9.8 and 14.8 seconds after the punch, either side of the ten.
  cell.Step(9.3);
  EXPECT_GE(cell.Count("objefekLuka"), 1);
  cell.Step(5);
  EXPECT_EQ(cell.Count("objefekLuka"), 0);
}

// Frames and physics steps line up in six ways, and a flick must not depend on which.
TEST(Pruwik, AThrowHitsTheWallOnceAndShakesTheCamera) {
  for (int phase = 0; phase < 6; ++phase) {
    SCOPED_TRACE(phase);
    Cell cell;
    cell.Step(phase * Cell::kFrameTime);
    // Odd phases throw to the right and even ones to the left. Multiplying by `side` lets one
    // comparison serve both.
    const float side = phase % 2 ? 1 : -1;
    const Vec2 grip = cell.pruwik().Position() + Vec2{side, 1};
    cell.Swipe(grip, grip + Vec2{2 * side, 0.5f});
    ASSERT_TRUE(cell.StepUntil([&] { return cell.Heard("sfx/wall"); }, 1));
    EXPECT_GT(cell.pruwik().Position().x * side, 10);
    cell.Step(0.4);
    EXPECT_NE(cell.First("Kamera").Position(), Vec2{});
    cell.Step(5);
    EXPECT_EQ(cell.First("Kamera").Position(), Vec2{});
    // A second knock against the wall would make it 3.
    EXPECT_EQ(cell.Damage(), 2) << "the grab's punch and the wall";
    // He may have spun several times; the remainder drops whole turns, so 725 degrees counts as 5
    // and 350 as -10.
    EXPECT_NEAR(std::remainder(cell.pruwik().angle, 360.f), 0, 10);
  }
}

TEST(Pruwik, StaysInTheCell) {
  Cell cell;
  const auto inside = [&] { return Rect{{-12, -2}, {12, 6}}.Contains(cell.pruwik().Position()); };
  for (int angle = 0; angle < 360; angle += 45) {
    SCOPED_TRACE(angle);
    cell.Hold(cell.pruwik().Position());
    // The finger goes 200 units out, far beyond the walls, and he must not follow it.
    cell.Hold(Heading(static_cast<float>(angle)) * 200);
    cell.Step(0.5);
    cell.Lift();
    EXPECT_TRUE(inside());
    cell.pruwik().Get<Body>().AddImpulse(Heading(static_cast<float>(angle)) * 5000);
    // The condition is tried all through the four seconds, so even a brief escape fails.
    EXPECT_FALSE(cell.StepUntil([&] { return !inside(); }, 4));
  }
  // Put far below the floor by hand, he has one frame to be brought back.
  cell.pruwik().SetPosition({0, -401});
  cell.Frame();
  EXPECT_TRUE(inside());
}

TEST(Pruwik, EyesAndLimbsFollowTheFingerAndReturn) {
  Cell cell;
  cell.Step(1);
  const Object& eye = cell.First("bolaMataKiri");
  const Object& hand = *cell.Select("bones").back();
  const Vec2 eyeRest = eye.localPosition;
  const Vec2 handRest = hand.Position();
  // Drags in half-unit steps, one frame each, to 6 units. The hand keeps up in full, while the eye
  // moves just 0.1.
  for (float pulled = 0; pulled <= 6; pulled += 0.5f) cell.Hold(handRest + Vec2{pulled, 0});
  EXPECT_NEAR(hand.Position().x, handRest.x + 6, 0.01f);
  EXPECT_NEAR(eye.localPosition.x - eyeRest.x, 0.1f, 0.01f);
  // Taking hold of a limb is not a punch, unlike grabbing his body.
  EXPECT_EQ(cell.Damage(), 0);

  cell.Lift();
  cell.Step(1.5);
  EXPECT_LT(Distance(hand.Position(), handRest), 0.01f);
  EXPECT_LT(Distance(eye.localPosition, eyeRest), 0.001f);
}

TEST(Pruwik, LooksGoRound) {
  Cell cell;
  const Image& image = cell.First("imgPruwik").Get<Image>();
  const std::string first = image.sprite;
  for (int tap = 1; tap <= 4; ++tap) {
    cell.Tap("NextLifePruwik");
    // Four looks in a ring: taps 1 to 3 must differ from the first look and tap 4 must bring it
    // back.
    EXPECT_EQ(image.sprite == first, tap == 4);
    cell.Draw();
  }
}

}  // namespace
}  // namespace game
