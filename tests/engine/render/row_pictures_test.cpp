#include "content/ui/widgets.h"
#include "engine/pictures/picture.h"
#include "engine/render/display.h"
#include "engine/render/graphic.h"
#include "engine/render/label.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widget.h"
#include "support/shots.h"

namespace {

using namespace engine;
using content::AddBox;
using support::DrawnAfresh;
using support::LargestDifference;
using support::Shot;

constexpr Vec2 kScreen{640, 360};

// A list of rows, each drawn in many layers, over a backdrop that shows between them.
class RowPicturesTest : public support::DrawnCanvas {
 protected:
  RowPicturesTest() : DrawnCanvas(kScreen) {
    list = &content::AddList(canvas, "daftar", {kCentre, {}, {1000, 560}}, {0, 130}, 12);
    for (int i = 0; i < 12; ++i) {
      Object& row = list->object().AddChild(fmt::format("baris{}", i));
      row.Add<Widget>(Place{});
      plates.push_back(&row.Add<Plate>(
          PlateStyle{{0.95f, 0.9f, 0.8f}, 18, 4, {0.2f, 0.1f, 0.1f}, 5, {0.8f, 0.7f, 0.6f}}));
      content::AddIcon(row, "ikon", {kLeft, {70, 0}, {100, 100}}, "icons/fist");
      content::AddLabel(row, "teks", Place::Inset(140, 10, 300, 10), fmt::format("Baris {}", i),
                        {40, {0.2f, 0.1f, 0.1f}, 0.14f, kWhite});
      content::AddPlate(
          row, "tombol", {kRight, {-150, 0}, {260, 90}},
          PlateStyle{{0.3f, 0.7f, 0.3f}, 20, 4, {0.1f, 0.2f, 0.1f}, 6, {0.2f, 0.5f, 0.2f}});
    }
  }

  ScrollList* list;
  std::vector<Plate*> plates;
};

// Scrolled by whole pixels, where a row drawn from its picture stands where it would be drawn.
TEST_F(RowPicturesTest, AScrollingListLooksAsDrawnAfreshAndAChangedRowAtOnce) {
  for (int step = 0; step < 10; ++step) {
    // 18 units of the canvas, 9 pixels.
    list->TurnWheel(-0.2f);
    if (step == 5) plates[2]->style.color = {0.9f, 0.4f, 0.4f};
    if (step == 7)
      list->object().FindChild("baris3")->FindChild("teks")->Get<Label>().text = "Lain";
    ASSERT_TRUE(display.Draw(game)) << step;
    if (step >= 2) {
      EXPECT_GE(display.RowsKept(), 3u) << step;
    }
    const Picture shown = Shot(display);
    const Picture afresh = DrawnAfresh(game, kScreen);
    // Rounding may differ a little where colours are blended in another order; a stale or misplaced
    // row differs by far more.
    EXPECT_LE(LargestDifference(shown, afresh), 3) << step;
  }
}

}  // namespace
