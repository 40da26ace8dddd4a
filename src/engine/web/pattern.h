#pragma once

#include <string>
#include <string_view>

namespace engine {

// The first match of a regular expression, or of its numbered `group`; empty when there is none.
// Takes time in proportion to the text, which may be any bytes.
std::string FirstMatch(std::string_view text, std::string_view pattern, int group = 0);

}  // namespace engine
