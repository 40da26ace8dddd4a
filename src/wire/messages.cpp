/*
 * Keeps a player's properties in a short list that both methods search by key from the front.
 */
#include "wire/messages.h"

#include <algorithm>

namespace wire {

const Value* Player::Find(std::string_view key) const {
  const auto found = std::ranges::find(properties, key, &Property::key);
  return found == properties.end() ? nullptr : &found->value;
}

bool Player::Set(const Property& property) {
  const auto found = std::ranges::find(properties, property.key, &Property::key);
  if (found != properties.end()) {
    *found = property;
    return true;
  }
  // Checked after the search, so a full list still takes new values for its own keys.
  if (properties.size() == kMaxProperties) return false;
  properties.push_back(property);
  return true;
}

}  // namespace wire
