#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "bench.h"
#include "drive/scripted_player.h"
#include "game/common/scene_names.h"

namespace bench {

namespace {

double ResidentMegabytes() {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

// From the lobby and back to it, with a frame drawn every few seconds.
void PlayMatch(drive::Driver& driver, const char* scene) {
  constexpr double kSecondsBetweenFrames = 8;
  constexpr double kLongestMatch = 600;
  driver.Load(scene);
  drive::ScriptedPlayer player(driver);
  for (bool over = false; !over && player.secondsPlayed() < kLongestMatch;) {
    over = player.Play(kSecondsBetweenFrames) != drive::ScriptedPlayer::Outcome::Undecided;
    driver.Draw().Present();
  }
  driver.Load(game::scenes::kLobby);
  driver.Draw().Finish();
}

}  // namespace

void Endurance() {
  drive::Driver driver = RegularPlayer();
  int played = 0;
  const auto memoryAfter = [&](int matches) {
    for (; played < matches; ++played) {
      PlayMatch(driver, played % 5 == 2 ? game::scenes::kBantai : game::scenes::kDuel);
    }
    const double memory = ResidentMegabytes();
    Report(fmt::format("endurance.memory_after_{}", matches), memory, "MB");
    return memory;
  };
  const double early = memoryAfter(5);
  Report("endurance.growth", 100 * (memoryAfter(100) / early - 1), "%");
}

}  // namespace bench
