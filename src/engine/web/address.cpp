/*
 * Splits text such as "host:80" or "[::1]:80" into host and port, and gives nullopt for malformed
 * text.
 */
#include "engine/web/address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

std::optional<Address> Address::Parse(std::string_view text) {
  Address address;
  // The last colon starts the port, except in "[::1]", where it belongs to the host. A bare "::1"
  // is split into ":" and 1, then refused for the colon in its host.
  if (const size_t colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + colon + 1, last, address.port);
    if (error != std::errc() || end != last || address.port == 0) return std::nullopt;
    text = text.substr(0, colon);
  }
  const bool bracketed = text.starts_with('[') && text.ends_with(']');
  if (bracketed) text = text.substr(1, text.size() - 2);
  const auto belongsInHost = [bracketed](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_' || (bracketed && c == ':');
  };
  if (text.empty() || !std::ranges::all_of(text, belongsInHost)) return std::nullopt;
  address.host = text;
  return address;
}

}  // namespace engine
