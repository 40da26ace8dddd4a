#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One player's record on a leaderboard.
struct Pemain {
  std::string id;
  std::string nama;
  int pangkat = 0;
};

std::string TulisPemain(const Pemain& pemain);
// Nothing unless `json` is an array of records. Names come back fit to show: on one line, and cut
// where no honest name would go on.
std::optional<std::vector<Pemain>> BacaListPemain(std::string_view json);

}  // namespace game
