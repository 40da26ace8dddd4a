#include "bench.h"
#include "engine/ui/stage.h"
#include "game/common/scene_names.h"
#include "game/prison/pruwik_health.h"

namespace bench {

// A floor full of coins, and a gun that keeps adding to them.
void Prison() {
  drive::Driver driver = RegularPlayer();
  driver.Load(game::scenes::kPenjara);
  auto& pruwik = driver.First("PruwikHealth").Get<game::PruwikHealth>();
  for (int coin = 0; coin < 500; ++coin) pruwik.KuranginDarah(1);
  driver.Tap("buttons/Pistol");
  const engine::Vec2 barrel = ScreenFrame(driver.First("prefabSenjata")).Point({2, 0});
  driver.game().input().Touch(0, barrel);
  driver.Step(3);

  Report("prison.frame_median", MedianFrameMilliseconds(driver, 300), "ms");
  Report("prison.coins_lying", static_cast<double>(driver.Select("prefabCoin").size()), "coins");
}

}  // namespace bench
