#include "engine/web/pattern.h"

#include <re2/re2.h>

#include <vector>

namespace engine {

std::string FirstMatch(std::string_view text, std::string_view pattern, int group) {
  // Matching byte by byte lets "." cross broken UTF-8.
  const RE2 expression(pattern, RE2::Latin1);
  std::vector<re2::StringPiece> groups(group + 1);
  if (!expression.Match(text, 0, text.size(), RE2::UNANCHORED, groups.data(), group + 1)) return {};
  return {groups.back().begin(), groups.back().end()};
}

}  // namespace engine
