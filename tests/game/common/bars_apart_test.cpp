/*
 * Walks the villain past the player in small steps, draws a frame at each, and checks that no
 * widget under one fighter's health bar overlaps a widget under the other's. Drawn turns the
 * staged objects into screen rectangles for that comparison.
 */
#include "engine/ui/stage.h"
#include "engine/ui/widget.h"
#include "support/duel.h"

namespace {

using namespace game;
using support::Duel;

// Where the bar and its heart are drawn.
std::vector<Rect> Drawn(const std::vector<Staged>& stage, const Object& bar) {
  std::vector<Rect> drawn;
  for (const Staged& each : stage) {
    const auto* widget = each.object->Find<Widget>();
    // The bar object itself is left out; only what hangs beneath it counts.
    if (widget && each.object != &bar && each.object->IsWithin(bar)) {
      drawn.push_back(each.toScreen.Bounds(widget->Area()));
    }
  }
  return drawn;
}

TEST(BarsApart, BothBarsAndHeartsStayClearAtAnyDistance) {
  Duel duel;
  duel.Disarm();
  const Object& mine = duel.First("UIManager/healthBar");
  const Object& theirs = duel.First("UIManagerEnemy/healthBar");
  // 25 gaps, each with three heights; 0.75 is exact in binary, so the float loop does reach 9.
  for (float gap = -9; gap <= 9; gap += 0.75f) {
    for (const float height : {6.f, 8.f, 10.f}) {
      duel.player().SetPosition({0, height});
      duel.villain().SetPosition({gap, 6});
      duel.Frame();
      const std::vector<Staged> stage = Stage(duel.game());
      for (const Rect& a : Drawn(stage, mine)) {
        for (const Rect& b : Drawn(stage, theirs)) {
          EXPECT_FALSE(a.Overlaps(b)) << gap << " apart, the player at " << height;
        }
      }
    }
  }
}

}  // namespace
