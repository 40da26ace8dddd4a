/*
 * Lets a test play the game through Driver and ask what a player would see or hear. Selectors find
 * objects, and game time passes only through Frame.
 */
#include "support/playtest.h"

#include "engine/ui/stage.h"
#include "game/common/keys.h"
#include "game/common/scene_names.h"

namespace support {

using namespace game;

namespace {

app::Launch LoggingTo(const Log& log, app::Launch launch) {
  launch.log = log;
  return launch;
}

}  // namespace

// CapturedLog is the first base, so `log` exists before Driver is given it.
Playtest::Playtest(app::Launch launch, Vec2 screenSize)
    : Driver(LoggingTo(log, std::move(launch)), screenSize) {}

void Playtest::OpenLobby() {
  if (!keys::kAwalanBanget.IsOn(prefs())) BecomeRegular();
  Load(scenes::kLobby);
}

std::string Playtest::Text(std::string_view selector) const {
  const auto* label = First(selector).FindBeneath<Label>();
  if (!label) throw drive::Refused(std::string(selector) + " has no label");
  return label->text;
}

bool Playtest::IsLit(std::string_view button) const {
  // Looks upwards, so the selector may name something inside the button.
  const auto* found = First(button).FindAbove<Button>();
  return found && found->IsInteractable();
}

bool Playtest::Heard(std::string_view sound) const {
  const auto& played = static_cast<SilentSpeaker&>(game().speaker()).Played();
  return std::ranges::find(played, sound) != played.end();
}

bool Playtest::StepUntil(const std::function<bool()>& done, double seconds) {
  for (double time = 0; time < seconds && !done(); time += kFrameTime) Frame();
  return done();
}

void Playtest::Drag(Vec2 from, Vec2 to) {
  constexpr int kFrames = 8;
  for (int frame = 0; frame <= kFrames; ++frame) {
    // Nine frames touch at 0/8 to 8/8 of the way, so a drag of 80 units moves 10 a frame.
    game().input().Touch(0, Lerp(from, to, static_cast<float>(frame) / kFrames));
    Frame();
  }
  game().input().Lift(0);
  Frame();
}

Vec2 Playtest::ScreenPoint(std::string_view selector) const {
  // Layout comes first, so the point reflects changes made since the last frame.
  LayOut();
  return ScreenFrame(First(selector)).origin;
}

}  // namespace support
