/*
 * Measures the median frame while a shop list in the lobby is scrolled, for one list after another
 * with the same driver.
 */
#include "bench.h"
#include "engine/ui/scroll_list.h"
#include "game/common/scene_names.h"

namespace bench {

void Shops() {
  constexpr std::pair<const char*, const char*> kLists[] = {
      {"Upgrade", "shops.upgrade_scroll_median"},
      {"Emoji", "shops.emoji_scroll_median"},
  };
  drive::Driver driver = RegularPlayer();
  for (const auto& [card, figure] : kLists) {
    // Loads the lobby anew for each list, so that the second tap starts from the lobby and not
    // from the first shop.
    driver.Load(game::scenes::kLobby);
    driver.Tap(card);
    auto& list = driver.First("parentItem").Get<engine::ScrollList>();
    const auto scroll = [&list](int) { list.TurnWheel(-0.1f); };
    Report(figure, MedianFrameMilliseconds(driver, 120, scroll), "ms");
  }
}

}  // namespace bench
