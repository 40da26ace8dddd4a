#include "bench.h"
#include "game/common/scene_names.h"

namespace bench {

void Startup() {
  std::optional<drive::Driver> driver;
  const double firstFrame = Milliseconds([&] {
    driver.emplace(RegularPlayer());
    driver->Draw().Finish();
  });
  Report("startup.first_frame", firstFrame, "ms");
  Report("title.frame_median", MedianFrameMilliseconds(*driver, 170), "ms");

  const double load = Milliseconds([&] {
    driver->Load(game::scenes::kLobby);
    driver->Draw().Finish();
  });
  Report("lobby.load", load, "ms");
  Report("lobby.frame_median", MedianFrameMilliseconds(*driver, 120), "ms");
  Report("lobby.peak_memory", PeakMegabytes(), "MB");
}

}  // namespace bench
