#pragma once

#include <ranges>

#include "game/common/engine.h"

namespace game {

// A kill notice, which removes itself.
class NotifKillKarakter : public Component {
 public:
  static constexpr float kSeconds = 3;

  void OnStart() override { object().DestroyAfter(kSeconds); }
};

// Slides its children, the notices, down as newer ones arrive. Only the latest few are drawn.
class TumpukanNotif : public Component {
 public:
  float spacing = 72;
  float slideSpeed = 16;
  int shown = 4;

  void OnFrameEnd(float dt) override {
    const std::vector<Object*> notices = object().Children();
    int row = 0;
    for (Object* notice : notices | std::views::reverse) {
      auto& widget = notice->Get<Widget>();
      float& y = widget.place.at.y;
      y = Lerp(y, spacing * static_cast<float>(row), Clamp01(slideSpeed * dt));
      widget.scrolledAway = row++ >= shown;
    }
  }
};

}  // namespace game
