#include "support/drills.h"

#include "game/common/roster.h"
#include "game/fighter/hit_table.h"

namespace support {

using namespace game;

namespace {

constexpr const char* kStick = "UlpoS2joystick";

}  // namespace

Drill DrillFor(int karakter, Slot slot) {
  const NameMap<Drill> special{
      {"pirsa dmg s3", {.enemyAt = {2, 22}}},
      {"ulpo dmg s2", {.enemyAt = {14, 0}, .controls = {kStick}}},
      {"ayah boran dmg s2", {.hurts = false, .controls = {"btnOnS1", "btnOnS2"}}},
  };
  const auto found = special.find(HitName(kRoster.at(karakter).word, slot));
  Drill drill = found == special.end() ? Drill{} : found->second;
  if (drill.controls.empty()) {
    drill.controls = {std::array{"btnOnPukul", "btnOnS1", "btnOnS2", "btnOnS3"}[IndexOf(slot)]};
  }
  return drill;
}

void Drill::Perform(Playtest& play, const std::function<void(double)>& step) const {
  Input& input = play.game().input();
  for (const std::string& control : controls) {
    if (&control != &controls.front()) step(1);
    const Vec2 point = play.ScreenPoint(control);
    input.Touch(0, point);
    if (control == kStick) {
      input.Touch(0, point + Vec2{60, 0});
    } else {
      EXPECT_TRUE(play.IsLit(control)) << control;
    }
    step(0.05);
    input.Lift(0);
  }
}

std::string FighterName(const testing::TestParamInfo<int>& info) {
  std::string name(kRoster.at(info.param).name);
  std::erase(name, ' ');
  return name;
}

}  // namespace support
