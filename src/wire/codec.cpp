/*
 * Turns requests and events into compact bytes and back, with one list of fields per message
 * serving both directions. A Fields overload passes its members to a Writer or a Reader, which
 * picks a form by type and comes back to Fields for nested structs. Both note a fault in a flag
 * rather than stop, and the flag decides the result at the end. Reordering fields or a variant's
 * alternatives changes the format.
 */
#include "wire/codec.h"

#include <utf8.h>

#include <bit>
#include <concepts>
#include <type_traits>
#include <utility>

namespace wire {
namespace {

// Ignores const, so one layout accepts the const message of a Writer and the mutable one of a
// Reader.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// A text or list with the greatest size it may have.
template <class T>
struct AtMost {
  size_t limit;
  T& items;
};
template <class T>
AtMost(size_t, T&) -> AtMost<T>;

// Each layout is stated once, for both writing and reading.
void Fields(auto& io, Is<Point> auto& m) { io(m.x, m.y); }
void Fields(auto& io, Is<ViewId> auto& m) { io(m.owner, m.number); }
void Fields(auto& io, Is<std::string> auto& m) { io(AtMost{kMaxText, m}); }
void Fields(auto& io, Is<Property> auto& m) { io(AtMost{kMaxName, m.key}, m.value); }
void Fields(auto& io, Is<Player> auto& m) {
  io(m.id, AtMost{kMaxName, m.nickname}, AtMost{kMaxProperties, m.properties});
}
void Fields(auto& io, Is<RoomInfo> auto& m) {
  io(AtMost{kMaxName, m.name}, m.playerCount, m.maxPlayers, m.open, m.visible);
}
void Fields(auto& io, Is<Hello> auto& m) { io(m.version, AtMost{kMaxName, m.application}); }
void Fields(auto& io, Is<EnterRoom> auto& m) {
  io(m.way, AtMost{kMaxName, m.name}, m.maxPlayers, AtMost{kMaxName, m.nickname});
}
void Fields(auto& io, Is<Spawn> auto& m) {
  io(m.number, AtMost{kMaxName, m.templateName}, m.position);
}
void Fields(auto& io, Is<Call> auto& m) {
  io(m.view, AtMost{kMaxName, m.name}, AtMost{kMaxArguments, m.arguments}, m.buffered, m.ordered);
}
void Fields(auto& io, Is<Pose> auto& m) { io(m.number, m.position, m.facingLeft); }
void Fields(auto& io, Is<RoomList> auto& m) { io(AtMost{kMaxRooms, m.rooms}); }
void Fields(auto& io, Is<RoomEntered> auto& m) {
  io(m.room, m.created, m.self, AtMost{kMaxPlayers, m.players});
}
void Fields(auto& io, Is<RoomRefused> auto& m) { io(m.reason); }
void Fields(auto& io, Is<PlayerEntered> auto& m) { io(m.player); }
void Fields(auto& io, Is<PlayerLeft> auto& m) { io(m.id); }
// Chosen by shape: whatever has a sender is an envelope, and its body follows in its own layout.
template <class Io, class M>
requires requires(M m) { m.sender; }
void Fields(Io& io, M& m) { io(m.sender, m.body); }
template <class Io, class M>
requires std::is_empty_v<M>
void Fields(Io&, M&) {}

// Numbers are little-endian, sizes take two bytes, and a variant starts with its index.
class Writer {
 public:
  Writer() { bytes_.reserve(64); }

  // The fold runs left to right, so the order of the arguments is the order of the bytes.
  void operator()(const auto&... fields) { (Write(fields), ...); }
  Bytes Finish() { return ok_ ? std::move(bytes_) : Bytes{}; }

 private:
  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_enum_v<T> || std::same_as<T, bool>) {
      Write(static_cast<uint8_t>(value));
    } else if constexpr (std::same_as<T, float> || std::same_as<T, int32_t>) {
      Write(std::bit_cast<uint32_t>(value));
    } else if constexpr (std::unsigned_integral<T>) {
      // Lowest byte first: a uint16_t of 0x1234 goes out as 34 12.
      for (size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(value >> 8 * i & 0xFF);
    } else {
      Fields(*this, value);
    }
  }

  template <class T>
  void Write(const AtMost<T>& field) {
    // A fault is only noted and writing goes on; Finish then discards everything, including a size
    // that the cast to two bytes has cut short.
    ok_ &= field.items.size() <= field.limit;
    Write(static_cast<uint16_t>(field.items.size()));
    if constexpr (Is<T, std::string>) {
      ok_ &= utf8::is_valid(field.items.begin(), field.items.end());
      bytes_.insert(bytes_.end(), field.items.begin(), field.items.end());
    } else {
      for (const auto& item : field.items) Write(item);
    }
  }

  template <class... Ts>
  void Write(const std::variant<Ts...>& choice) {
    Write(static_cast<uint8_t>(choice.index()));
    std::visit([this](const auto& chosen) { Write(chosen); }, choice);
  }

  Bytes bytes_;
  bool ok_ = true;
};

// After the first fault every further read yields zeros.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest_(bytes) {}

  void operator()(auto&&... fields) { (Read(fields), ...); }
  bool Ok() const { return ok_; }
  bool AtEnd() const { return rest_.empty(); }

 private:
  // Dropping the rest makes later reads fail and ends Decode's loop. It returns `ok_` rather than
  // the condition, so a test that passes after a fault still counts as failed.
  bool Require(bool condition) {
    if (!condition) {
      ok_ = false;
      rest_ = {};
    }
    return ok_;
  }

  ByteView Take(size_t count) {
    if (!Require(count <= rest_.size())) return {};
    return std::exchange(rest_, rest_.subspan(count)).first(count);
  }

  template <std::unsigned_integral T>
  T Number(size_t greatest = SIZE_MAX) {
    T number = 0;
    const ByteView bytes = Take(sizeof(T));
    for (size_t i = 0; i < bytes.size(); ++i) number |= T{bytes[i]} << 8 * i;
    return Require(number <= greatest) ? number : 0;
  }

  template <class T>
  void Read(T& value) {
    if constexpr (std::is_enum_v<T>) {
      // `Last` bounds the byte, so an enum's values must run from 0 to `Last` without gaps, and
      // `Last` must move when one is added.
      value = static_cast<T>(Number<uint8_t>(static_cast<size_t>(T::Last)));
    } else if constexpr (std::same_as<T, bool>) {
      value = Number<uint8_t>(1);
    } else if constexpr (std::same_as<T, float> || std::same_as<T, int32_t>) {
      value = std::bit_cast<T>(Number<uint32_t>());
    } else if constexpr (std::unsigned_integral<T>) {
      value = Number<T>();
    } else {
      Fields(*this, value);
    }
  }

  template <class T>
  void Read(AtMost<T>& field) {
    // Checked against the limit before anything is resized, so a packet cannot claim a longer
    // list. After a fault the size is 0.
    const size_t size = Number<uint16_t>(field.limit);
    if constexpr (Is<T, std::string>) {
      const ByteView text = Take(size);
      if (Require(utf8::is_valid(text.begin(), text.end()))) {
        field.items.assign(text.begin(), text.end());
      }
    } else {
      field.items.resize(size);
      for (auto& item : field.items) Read(item);
    }
  }

  template <class... Ts>
  void Read(std::variant<Ts...>& choice) {
    // Turns the number into a type by walking the alternatives: with 1, the second is emplaced and
    // read. After a fault it is 0, which picks the first.
    const size_t chosen = Number<uint8_t>(sizeof...(Ts) - 1);
    size_t index = 0;
    ((index++ == chosen ? Read(choice.template emplace<Ts>()) : void()), ...);
  }

  ByteView rest_;
  bool ok_ = true;
};

Bytes Encode(const auto& message) {
  Writer writer;
  writer(message);
  return writer.Finish();
}

template <class Message>
std::optional<std::vector<Message>> Decode(ByteView packet) {
  Reader reader(packet);
  std::vector<Message> messages;
  while (!reader.AtEnd()) reader(messages.emplace_back());
  // The last message may be half read after a fault, so the whole list goes. An empty packet is no
  // fault and gives an empty list.
  if (!reader.Ok()) return std::nullopt;
  return messages;
}

}  // namespace

Bytes EncodeRequest(const Request& request) { return Encode(request); }
Bytes EncodeEvent(const Event& event) { return Encode(event); }

std::optional<std::vector<Request>> DecodeRequests(ByteView packet) {
  return Decode<Request>(packet);
}
std::optional<std::vector<Event>> DecodeEvents(ByteView packet) { return Decode<Event>(packet); }

}  // namespace wire
