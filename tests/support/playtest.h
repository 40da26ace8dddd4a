#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/common/engine.h"
#include "support/captured_log.h"

namespace support {

// The real game under a test's thumbs. Unless told otherwise it keeps its save in memory and
// reaches no server. A tap or a look-up that finds nothing throws, which fails the test.
class Playtest : public CapturedLog, public drive::Driver {
 public:
  explicit Playtest(app::Launch launch = {}, engine::Vec2 screenSize = {1280, 720});

  // A regular player's lobby. Write any other keys first.
  void OpenLobby();

  bool Shows(std::string_view selector) const { return !Select(selector).empty(); }
  // Of the first label at or beneath the first match.
  std::string Text(std::string_view selector) const;
  bool IsLit(std::string_view button) const;
  int Int(std::string_view key, int fallback = 0) const { return prefs().GetInt(key, fallback); }
  bool Heard(std::string_view sound) const;

  // False when `seconds` pass first.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double seconds);
  // Puts a finger down, moves it over a few frames and lifts it.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  engine::Vec2 ScreenPoint(std::string_view selector) const;
};

}  // namespace support
