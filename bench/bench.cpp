#include "bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>

namespace bench {

void Report(std::string_view name, double value, std::string_view unit) {
  fmt::print("{} {:.2f} {}\n", name, value, unit);
  std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

drive::Driver RegularPlayer(app::Launch launch) {
  launch.log = engine::Log([](engine::LogLevel, std::string_view) {});
  drive::Driver driver(std::move(launch));
  driver.BecomeRegular();
  return driver;
}

double MedianFrameMilliseconds(drive::Driver& driver, int frames,
                               const std::function<void(int frame)>& before) {
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    if (before) before(frame);
    times.push_back(Milliseconds([&] {
      driver.Frame();
      driver.Draw().Finish();
    }));
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace bench
