/*
 * Times making a player and drawing its first frame as one figure, then the median frame of that
 * same player.
 */
#include "bench.h"

namespace bench {

void Startup() {
  // Optional so that it is built inside the timed lambda yet outlives it for the second figure.
  std::optional<drive::Driver> driver;
  const double firstFrame = Milliseconds([&] {
    driver.emplace(RegularPlayer());
    driver->Draw().Finish();
  });
  Report("startup.first_frame", firstFrame, "ms");
  Report("title.frame_median", MedianFrameMilliseconds(*driver, 170), "ms");
}

}  // namespace bench
