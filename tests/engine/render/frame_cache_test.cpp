#include "engine/render/frame_cache.h"
#include "content/ui/widgets.h"
#include "engine/pictures/picture.h"
#include "engine/render/display.h"
#include "engine/render/graphic.h"
#include "engine/ui/widget.h"
#include "support/shots.h"

namespace {

using namespace engine;
using content::AddBox;
using support::DrawnAfresh;
using support::LargestDifference;
using support::Shot;

constexpr Vec2 kScreen{320, 180};

// A screen with something of each kind that changes: what moves and turns, fades, changes colour,
// comes, goes, or passes in front of another; and, once, something that lies beneath them all.
class FrameCacheTest : public support::DrawnCanvas {
 protected:
  FrameCacheTest() : DrawnCanvas(kScreen) {
    AddBox(canvas, "panel", {kCentre, {}, {900, 500}})
        .Add<Plate>(PlateStyle{.color = {0.9f, 0.8f, 0.6f}, .radius = 40, .outline = 6});
    badge = &AddBox(canvas, "lencana", {kTopLeft, {100, 60}, {120, 60}})
                 .Add<Plate>(PlateStyle{.color = {0.8f, 0.2f, 0.2f}, .radius = 20});
    for (const char* name : {"kiri", "kanan"}) {
      Object& box = AddBox(canvas, name, {kCentre, {}, {220, 220}});
      box.Add<Plate>(PlateStyle{.color = {0.4f, 0.7f, 0.3f, 0.8f}, .radius = 60});
      boxes.push_back(&box);
    }
    for (const char* sprite : {"icons/fist", "icons/sandal"}) {
      Object& icon = AddBox(canvas, sprite, {kCentre, {}, {200, 200}});
      icon.Add<Image>(sprite, 2.f);
      icons.push_back(&icon);
    }
  }

  // The frame in which all of them have changed `step` times.
  void Change(int step) {
    const float t = static_cast<float>(step);
    icons[0]->Get<Widget>().place.at = {-300 + 55 * t, 40 * std::sin(t)};
    icons[0]->angle = 17 * t;
    icons[1]->tint = kWhite.WithAlpha(Clamp01(1 - 0.15f * t));
    icons[1]->SetActive(step % 4 != 3);
    // Every other time, they only change places in the order.
    const float moved = static_cast<float>(step / 2);
    boxes[0]->Get<Widget>().place.at = {-120 + 50 * moved, -60};
    boxes[1]->Get<Widget>().place.at = {120 - 50 * moved, -60};
    boxes[step % 2]->depth = 1;
    boxes[1 - step % 2]->depth = 0;
    boxes[1]->Get<Plate>().color = Color{1, 1 - 0.1f * moved, 0.5f};
    if (step == 9) badge->style.color = {0.2f, 0.2f, 0.8f};
  }

  Plate* badge;
  std::vector<Object*> boxes;
  std::vector<Object*> icons;
};

TEST_F(FrameCacheTest, WhatIsDrawnAgainInPartLooksAsTheWholeFrameDrawnAfresh) {
  Change(0);
  ASSERT_TRUE(display.Draw(game));
  for (int step = 1; step <= 14; ++step) {
    Change(step);
    ASSERT_TRUE(display.Draw(game)) << step;
    const Picture shown = Shot(display);

    const Picture afresh = DrawnAfresh(game, kScreen);
    // Rounding may differ a little where a picture is filtered; a ghost or a hole differs by far
    // more.
    EXPECT_LE(LargestDifference(shown, afresh), 2) << step;
  }
}

// Where little changes, in two places apart, the frame is put together from the one kept and looks
// as the frame drawn afresh; so it does when, later, a box over the whole screen goes.
TEST_F(FrameCacheTest, WhatLittleChangesIsPutTogetherAndLooksAsDrawnAfresh) {
  // A picture behind, which costs more to draw again than to copy.
  Object& backdrop = AddBox(canvas, "latar", Place::Fill());
  backdrop.Add<Image>("lobby/backdrop", 1.f, Image::Fit::Cover);
  backdrop.depth = -1;
  for (const char* plain : {"belakang", "panel"}) canvas.FindChild(plain)->SetActive(false);
  // And see-through boxes over all of it that stand still, so that a frame drawn whole costs far
  // more than a copy.
  for (Object* box : boxes) box->Get<Widget>().place = {kCentre, {}, {1300, 740}};
  icons[1]->SetActive(false);
  badge->object().Get<Widget>().place.size = {40, 30};
  icons[0]->Get<Widget>().place.size = {30, 30};
  Change(0);
  ASSERT_TRUE(display.Draw(game));
  for (int step = 1; step <= 12; ++step) {
    icons[0]->angle = 20.f * step;
    icons[0]->Get<Widget>().place.at = {300, -150 + 2.f * step};
    badge->style.color = Color{0.8f, 0.2f + 0.05f * step, 0.2f};
    if (step == 9) boxes[0]->SetActive(false);
    ASSERT_TRUE(display.Draw(game)) << step;
    EXPECT_LE(LargestDifference(Shot(display), DrawnAfresh(game, kScreen)), 2) << step;
  }
}

TEST_F(FrameCacheTest, AFrameInWhichNothingChangedIsNotDrawn) {
  Change(0);
  EXPECT_TRUE(display.Draw(game));
  EXPECT_FALSE(display.Draw(game));
  const Picture still = Shot(display);
  Frames(3);
  EXPECT_FALSE(display.Draw(game));
  EXPECT_EQ(LargestDifference(Shot(display), still), 0);

  display.Refresh();
  EXPECT_TRUE(display.Draw(game));
  icons[1]->tint = kWhite.WithAlpha(0.99f);
  EXPECT_TRUE(display.Draw(game));
  EXPECT_FALSE(display.Draw(game));
  boxes[0]->Get<Plate>().color.g += 0.01f;
  EXPECT_TRUE(display.Draw(game));
}

// Where solid quads fill the screen it is not cleared first: nothing of the frame before shows
// through a seam between two of them, and where a seam holds pixels, because the quads lie apart
// or a clip ends on a whole pixel short of where it says, or where a quad lets through what lies
// behind, the screen is cleared to the background as before.
TEST(FrameCacheClearing, NothingOfTheFrameBeforeShowsThroughASeam) {
  Display display{Display::Kind::Offscreen, "", kScreen, app::AssetsFolder() / "art"};
  const Rect screen{{0, 0}, kScreen};
  const auto plain = [&](Rect area, Color color, bool blended = false, Rect clip = {}) {
    return Quad{.texture = nullptr,
                .blended = blended,
                .toScreen = Affine{},
                .area = area,
                .uv = {},
                .top = color,
                .bottom = color,
                .clip = IsEmpty(clip) ? screen : clip};
  };
  const auto rows = [&](float from, float to) { return Rect{{0, from}, {kScreen.x, to}}; };
  const auto columns = [&](float from, float to) { return Rect{{from, 0}, {to, kScreen.y}}; };
  constexpr Color kGreen{0, 1, 0};
  constexpr Color kBlue{0, 0, 1, 0.5f};
  struct Case {
    const char* seam;
    std::vector<Quad> quads;
    // Of the background.
    int pixelsShown;
  };
  const int row = static_cast<int>(kScreen.x);
  const int column = static_cast<int>(kScreen.y);
  for (const Case& each : std::vector<Case>{
           {"shared", {plain(rows(0, 99.3f), kGreen), plain(rows(99.3f, 180), kBlue)}, 0},
           {"a hair apart",
            {plain(rows(0, 99.2999f), kGreen), plain(rows(99.3001f, 180), kBlue)},
            0},
           {"a row apart", {plain(rows(0, 99.4f), kGreen), plain(rows(99.6f, 180), kBlue)}, row},
           {"see-through below",
            {plain(rows(0, 99.3f), kGreen), plain(rows(99.3f, 180), kBlue, true)},
            0},
           // Column 160 lies within the first clip, but not within the pixels it is drawn in.
           {"a clip drawn short",
            {plain(columns(0, 1), kGreen),
             plain(columns(0, 320), kGreen, false, columns(0.7f, 160.6f)),
             plain(columns(160.6f, 320), kBlue)},
            column}}) {
    SCOPED_TRACE(each.seam);
    FrameCache cache(display.renderer());
    ASSERT_TRUE(cache.Draw({plain(screen, {1, 0, 0})}, kBlack));
    ASSERT_TRUE(cache.Draw(each.quads, kBlack));
    std::vector<uint32_t> pixels(static_cast<size_t>(kScreen.x * kScreen.y));
    ASSERT_TRUE(cache.Read(nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), row * 4));
    const auto count = [&](auto&& test) { return std::ranges::count_if(pixels, test); };
    EXPECT_EQ(count([](uint32_t argb) { return (argb >> 16 & 0xFF) != 0; }), 0);
    EXPECT_EQ(count([](uint32_t argb) { return (argb & 0xFFFFFF) == 0; }), each.pixelsShown);
  }
}

}  // namespace
