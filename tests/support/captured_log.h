#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace support {

// A log that keeps its warnings and errors for the test to read.
struct CapturedLog {
  CapturedLog() = default;
  CapturedLog(const CapturedLog&) = delete;

  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  engine::Log log{[this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  }};
};

}  // namespace support
