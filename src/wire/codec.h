#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "wire/messages.h"

namespace wire {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Empty when the message breaks a limit or holds text that is not UTF-8.
Bytes EncodeRequest(const Request& request);
Bytes EncodeEvent(const Event& event);

// A packet is any number of encoded messages back to back. One fault rejects all of it.
std::optional<std::vector<Request>> DecodeRequests(ByteView packet);
std::optional<std::vector<Event>> DecodeEvents(ByteView packet);

}  // namespace wire
