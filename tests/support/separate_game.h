/*
 * Plays a game in a child process by writing one line of JSON for each command and reading one
 * line back.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace support {

// A whole game in a process of its own, played through `drive`.
class SeparateGame {
 public:
  explicit SeparateGame(const std::string& server)
      : drive_("drive", {"--data", data_.Path(), "--server", server}) {}

  nlohmann::json Do(const nlohmann::json& command) {
    drive_.WriteLine(command.dump());
    const nlohmann::json answer = nlohmann::json::parse(drive_.ReadLine());
    // Any answer but true becomes an exception that names both the command and the answer.
    if (answer["ok"] != true) throw std::runtime_error(command.dump() + ": " + answer.dump());
    return answer;
  }
  nlohmann::json Find(const std::string& selector) { return Do({"objects", selector})["objects"]; }
  bool Shows(const std::string& selector) { return !Find(selector).empty(); }

 private:
  // Declared before `drive_`, which needs its path at the start and is destroyed first.
  TempFolder data_;
  ChildProcess drive_;
};

}  // namespace support
