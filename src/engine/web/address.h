#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Address {
  std::string host;
  uint16_t port = 0;  // 0 when the text named none

  // Reads "host" or "host:port"; an IPv6 host stands in square brackets.
  static std::optional<Address> Parse(std::string_view text);
};

}  // namespace engine
