/*
 * Drives a game with random input that a seed makes repeatable. Play alternates one event from Act
 * with a rest from Rest, and ends by letting go and inspecting the game once more. Act picks
 * keyboard, wheel, window or a finger, and fingers_ records which fingers are down and where, so
 * that a finger is pressed before it moves or lifts. Aim takes its points from Targets and uses
 * the counts in presses_ to favour controls that were pressed less.
 */
#include "whole_game/random_player.h"

#include "engine/ui/stage.h"
#include "game/common/scene_names.h"

namespace whole_game {

using namespace engine;

namespace {

constexpr int kFingers = 4;
constexpr int kEventsBetweenChecks = 8;

constexpr Vec2 kWindows[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {640, 360}, {640, 1400}};

const std::string kTexts[] = {
    "a",         "arena",    "  ",           "<color=red><size=900>", "{} %s%n", "'; --", "\n\t",
    "é漢🙂", "\xFF\xC3", "\u202E\u200B", std::string(300, 'W')};

bool LeavesMatch(const Control* control) {
  return control && control->scene().name() != game::scenes::kLobby &&
         control->object().name == "ButtonPindahScene";
}

}  // namespace

uint64_t Seed(int variant) {
  // The seed of the run counts only when shuffling; otherwise the result is the variant itself.
  // Run 42 with variant 3 gives 42003, so runs do not overlap while variants stay below 1000.
  const int run = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
  return uint64_t{1000} * run + variant;
}

RandomPlayer::RandomPlayer(support::Playtest& play, uint64_t seed)
    : play_(play), input_(play.game().input()), random_(seed), inspector_(play) {}

void RandomPlayer::Act() {
  if (OneIn(kEventsBetweenChecks)) inspector_.Check();
  // A second press would take the focus away before anything is typed.
  if (OneIn(input_.focus ? 2 : 16)) return UseKeyboard();
  if (OneIn(40)) return input_.TurnWheel(Aim(), random_.Between(-20, 20));
  if (OneIn(150)) return UseWindow();

  // Finger 0 gets half the events outright and a quarter of the rest, five in eight altogether, so
  // longer gestures with one finger are common.
  const Input::Finger finger = OneIn(2) ? 0 : random_.Index(kFingers);
  if (!fingers_.contains(finger)) return Press(finger);
  OneIn(3) ? Move(finger) : Lift(finger);
}

double RandomPlayer::Rest() {
  if (OneIn(120)) return random_.Between(0.5f, 7);
  return OneIn(3) ? 0 : (1 + random_.Index(5)) * support::Playtest::kFrameTime;
}

void RandomPlayer::Play(int events) {
  for (; events > 0; --events) {
    Act();
    play_.Step(Rest());
    // A machine that stalls.
    if (OneIn(200)) play_.game().Frame(random_.Between(0, 3));
  }
  LetGo();
  play_.Frame();
  inspector_.Check();
}

void RandomPlayer::LetGo() {
  while (!fingers_.empty()) Lift(fingers_.begin()->first);
  input_.horizontal = 0;
}

void RandomPlayer::Press(Input::Finger finger) {
  const Vec2 point = OneIn(6) ? Anywhere() : Aim();
  // A press given up here still uses up its event, and the finger stays out of fingers_.
  if (staysInMatch && LeavesMatch(ControlAt(play_.game(), point))) return;
  input_.Touch(finger, fingers_[finger] = point);
  // Lifting at once puts press and release before the same frame.
  if (OneIn(2)) Lift(finger);
}

void RandomPlayer::Move(Input::Finger finger) {
  Vec2& point = fingers_[finger];
  point = OneIn(4) ? Anywhere() : point + random_.InsideUnitCircle() * 160;
  input_.Touch(finger, point);
}

void RandomPlayer::Lift(Input::Finger finger) {
  fingers_.erase(finger);
  input_.Lift(finger);
}

void RandomPlayer::UseKeyboard() {
  switch (random_.Index(6)) {
    case 0: return input_.Backspace();
    case 1: return input_.Submit();
    case 2:
    case 3: return input_.Type(random_.Pick(kTexts));
    // The axis keeps this value, -1, 0 or 1, until another draw changes it or LetGo clears it.
    default: input_.horizontal = static_cast<float>(random_.Index(3) - 1);
  }
}

// The window is hidden and comes back, perhaps in another shape.
void RandomPlayer::UseWindow() {
  Game& game = play_.game();
  game.Pause(true);
  game.Frame(0);
  if (OneIn(2)) game.screenSize = random_.Pick(kWindows);
  game.Pause(false);
}

Vec2 RandomPlayer::Aim() {
  const std::vector<Target> targets = Targets(play_.game());
  if (targets.empty()) return Anywhere();
  const auto pressesOf = [this](Target each) -> int& {
    return presses_[drive::PathOf(*each.object)];
  };
  // Of two random targets the less pressed wins, and the first on a tie: with counts 5 and 2, the
  // one with 2 is taken. A path seen for the first time starts at 0.
  const Target chosen =
      std::ranges::min({random_.Pick(targets), random_.Pick(targets)}, {}, pressesOf);
  ++pressesOf(chosen);
  return chosen.point;
}

// A mouse that is held down can leave the window.
Vec2 RandomPlayer::Anywhere() {
  return random_.Inside(Rect{{}, play_.game().screenSize}.Grown(30));
}

}  // namespace whole_game
