#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
  constexpr const char* kPrefixes[] = {"[info] ", "[warning] ", "[error] "};
  constexpr size_t kLongestLine = 2000;
  std::string text(line.substr(0, kLongestLine));
  // Lines quote names and web pages, which must not be able to steer the terminal.
  const auto isControl = [](unsigned char c) { return c < ' ' && c != '\n'; };
  std::ranges::replace_if(text, isControl, ' ');
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], text.c_str());
}

}  // namespace

Log::Log() : sink_(WriteToStandardError) {}

}  // namespace engine
