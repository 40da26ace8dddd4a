#pragma once

#include <gtest/gtest.h>

#include "app/assets.h"
#include "content/ui/widgets.h"
#include "engine/pictures/picture.h"
#include "engine/render/display.h"
#include "engine/render/graphic.h"
#include "engine/scene/game.h"
#include "support/bare_game.h"
#include "support/temp_folder.h"

namespace support {

// What `display` drew last.
inline engine::Picture Shot(engine::Display& display) {
  const TempFolder folder;
  EXPECT_TRUE(display.SavePng(folder.Path() / "shot.png"));
  return engine::LoadPicture(folder.Path() / "shot.png", 1000).value();
}

// As a display that has drawn nothing before draws `game`, keeping nothing from earlier frames.
inline engine::Picture DrawnAfresh(engine::Game& game, engine::Vec2 screen) {
  engine::Display fresh(engine::Display::Kind::Offscreen, "", screen, app::AssetsFolder() / "art");
  fresh.Draw(game);
  EXPECT_EQ(fresh.RowsKept(), 0u);
  return Shot(fresh);
}

inline int LargestDifference(const engine::Picture& a, const engine::Picture& b) {
  EXPECT_EQ(a.rgba.size(), b.rgba.size());
  int largest = 0;
  for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i) {
    largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
  }
  return largest;
}

// A canvas on a plain backdrop, shown on a display of its own that keeps what it drew.
class DrawnCanvas : public BareGame {
 protected:
  explicit DrawnCanvas(engine::Vec2 screen)
      : display(engine::Display::Kind::Offscreen, "", screen, app::AssetsFolder() / "art") {
    game.screenSize = screen;
    content::AddBox(canvas, "belakang", engine::Place::Fill())
        .Add<engine::Plate>(engine::PlateStyle{.color = {0.2f, 0.3f, 0.5f}});
  }

  engine::Display display;
  engine::Object& canvas = content::AddCanvas(scene.Add("layar"), "kanvas");
};

}  // namespace support
