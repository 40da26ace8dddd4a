#pragma once

#include <string>
#include <string_view>

namespace game {

// In lower case, with a star for each letter of a bad word.
std::string FilterKataKotor(std::string_view input);

}  // namespace game
