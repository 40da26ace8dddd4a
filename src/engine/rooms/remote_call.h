#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/geometry.h"
#include "wire/messages.h"

namespace engine {

// The kinds of argument, each with the values it allows. Ranges include both ends, and allow no
// number that is not finite.

struct AnyBool {
  using Type = bool;
  constexpr bool Allows(bool) const { return true; }
};

template <class Number>
struct NumberIn {
  using Type = Number;
  Number min;
  Number max;
  bool Allows(Number value) const { return std::isfinite(value) && min <= value && value <= max; }
};
using IntIn = NumberIn<int>;
using FloatIn = NumberIn<float>;

// No further from zero than `reach` on either axis.
struct Vec2Within {
  using Type = Vec2;
  float reach;
  bool Allows(Vec2 v) const {
    const FloatIn axis{-reach, reach};
    return axis.Allows(v.x) && axis.Allows(v.y);
  }
};

// At most `wire::kMaxText` bytes can travel, whatever this says.
struct TextUpTo {
  using Type = std::string;
  size_t bytes;
  bool Allows(const std::string& text) const { return text.size() <= bytes; }
};

template <size_t N>
struct OneOf {
  using Type = std::string;
  std::array<std::string_view, N> texts;
  bool Allows(const std::string& text) const { return std::ranges::count(texts, text) > 0; }
};
template <class... Texts>
OneOf(Texts...) -> OneOf<sizeof...(Texts)>;

enum class SentBy { Owner, AnyMember };

struct CallTerms {
  std::string_view name;
  // A scene's own views have no owner, so their calls are for any member.
  SentBy sentBy = SentBy::Owner;
  // Also reaches those who join later, for as long as the sender stays.
  bool buffered = false;
  // A call normally runs on its sender at once. An ordered one waits for the server even there, so
  // that all clients run the ordered calls in one order and agree on who came first.
  bool ordered = false;
  // How many a second one player may keep up. More are dropped on arrival: a rate that the server
  // still relays is enough to bury a client under what its handlers create.
  int perSecond = 30;
};

// The one declaration of a call, from which its encoding, decoding and checking all follow:
//
//   inline constexpr RemoteCall kPaint{{.name = "Paint"}, OneOf{"red", "blue"}, FloatIn{0, 1}};
template <class... Kinds>
class RemoteCall {
 public:
  using Arguments = std::tuple<typename Kinds::Type...>;
  static_assert(sizeof...(Kinds) <= wire::kMaxArguments);

  constexpr RemoteCall(CallTerms terms, Kinds... kinds) : terms_(terms), kinds_(kinds...) {}

  constexpr const CallTerms& Terms() const { return terms_; }

  static std::vector<wire::Value> Encode(const typename Kinds::Type&... arguments) {
    return {ToWire(arguments)...};
  }

  // Empty when the number of values, a type or a value is not as declared.
  std::optional<Arguments> Decode(std::span<const wire::Value> values) const {
    if (values.size() != sizeof...(Kinds)) return std::nullopt;
    Arguments arguments;
    const bool allowed = [&]<size_t... I>(std::index_sequence<I...>) {
      return (... && (FromWire(values[I], std::get<I>(arguments)) &&
                      std::get<I>(kinds_).Allows(std::get<I>(arguments))));
    }
    (std::index_sequence_for<Kinds...>());
    return allowed ? std::optional(std::move(arguments)) : std::nullopt;
  }

 private:
  static wire::Value ToWire(Vec2 v) { return wire::Point{v.x, v.y}; }
  static wire::Value ToWire(const auto& argument) { return argument; }

  template <class T>
  static bool FromWire(const wire::Value& value, T& argument) {
    if constexpr (std::same_as<T, Vec2>) {
      const auto* point = std::get_if<wire::Point>(&value);
      if (point) argument = {point->x, point->y};
      return point;
    } else {
      const T* held = std::get_if<T>(&value);
      if (held) argument = *held;
      return held;
    }
  }

  CallTerms terms_;
  std::tuple<Kinds...> kinds_;
};

}  // namespace engine
