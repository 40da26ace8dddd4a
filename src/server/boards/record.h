#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// One player's row on a leaderboard.
struct Record {
  std::string id;
  std::string nama;
  int pangkat = 0;

  // Empty unless `json` is a record that the game could have posted.
  static std::optional<Record> Parse(std::string_view json);
};

}  // namespace server
