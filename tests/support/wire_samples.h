/*
 * Supplies well-formed wire messages and the means to damage them. The sample lists hold requests
 * or events with their fields filled in, Packet encodes such a list into one run of bytes, and
 * Mutated spoils bytes with the caller's generator, so that the same generator state gives the
 * same damage.
 */
#pragma once

#include <random>

#include "wire/codec.h"

namespace support {

inline wire::Call SampleCall() {
  // The arguments are of five different types, and the accented letter makes the string longer in
  // bytes than in letters.
  return {{7, 1}, "Call", {true, -5, 1.5f, std::string("héllo"), wire::Point{1, -2}}, true, true};
}

// One of each, in an order that a server accepts.
inline std::vector<wire::Request> SampleRequests() {
  return {wire::Hello{.application = "fuzz"},
          wire::JoinLobby{},
          wire::EnterRoom{wire::EnterRoom::Way::Create, "room", 4, "ani"},
          wire::Property{"key", 3},
          wire::Spawn{1, "template", {3, 4}},
          SampleCall(),
          wire::Pose{1, {5, 6}, true},
          wire::SealRoom{},
          wire::LeaveRoom{}};
}

// One of each, in an order that a client accepts.
inline std::vector<wire::Event> SampleEvents() {
  const wire::RoomInfo room{"room", 1, 4};
  return {wire::Welcome{},
          wire::LobbyJoined{},
          wire::RoomList{{room, room}},
          wire::RoomEntered{room, true, 7, {{7, "ani", {{"key", 3}}}}},
          wire::PlayerEntered{{8, "budi"}},
          wire::From<wire::Property>{8, {"key", true}},
          wire::From<wire::Spawn>{8, {1, "template", {3, 4}}},
          wire::From<wire::Call>{8, SampleCall()},
          wire::From<wire::Pose>{8, {1, {5, 6}, true}},
          wire::From<wire::SealRoom>{8},
          wire::PlayerLeft{8},
          wire::RoomLeft{},
          wire::RoomRefused{wire::Refusal::RoomFull}};
}

template <class Message>
wire::Bytes Packet(const std::vector<Message>& messages) {
  wire::Bytes packet;
  // The encoded messages are laid end to end, with nothing added between them.
  for (const Message& message : messages) {
    wire::Bytes encoded;
    if constexpr (std::same_as<Message, wire::Request>) encoded = wire::EncodeRequest(message);
    if constexpr (std::same_as<Message, wire::Event>) encoded = wire::EncodeEvent(message);
    packet.insert(packet.end(), encoded.begin(), encoded.end());
  }
  return packet;
}

// Changes, inserts, removes or cuts off bytes, a few times over.
inline wire::Bytes Mutated(wire::Bytes bytes, std::mt19937& random) {
  // One to three edits. It stops early once nothing is left, because the position is drawn modulo
  // the size.
  for (int edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
    // Drawn anew for each edit, since inserting and erasing invalidate iterators.
    const auto at = bytes.begin() + random() % bytes.size();
    switch (random() % 6) {
      case 0: bytes.insert(at, random()); break;
      case 1: bytes.erase(at); break;
      case 2: bytes.erase(at, bytes.end()); break;
      case 3: *at = random() % 14; break;
      default: *at = random();
    }
  }
  return bytes;
}

}  // namespace support
