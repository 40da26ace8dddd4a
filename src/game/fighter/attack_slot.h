#pragma once

#include <array>
#include <cstddef>

namespace game {

enum class Slot { Pukul, S1, S2, S3 };

inline constexpr std::array kSlots{Slot::Pukul, Slot::S1, Slot::S2, Slot::S3};

constexpr size_t IndexOf(Slot slot) { return static_cast<size_t>(slot); }

// The slot's animator parameter, and the last word of its hit object's name.
constexpr const char* WordOf(Slot slot) {
  return std::array{"pukul", "s1", "s2", "s3"}[IndexOf(slot)];
}

// The other parameters of a fighter's or a villain's animator.
namespace parameters {
inline constexpr const char* kJalan = "jalan";
inline constexpr const char* kLompat = "lompat";
inline constexpr const char* kKenaPukul = "kena pukul";
inline constexpr const char* kMental = "mental";
inline constexpr const char* kPusing = "pusing";
inline constexpr const char* kBeku = "beku";
inline constexpr const char* kMati = "mati";
inline constexpr const char* kEmote = "emote 1";
inline constexpr const char* kUltimate = "skill ultimate";
}  // namespace parameters

}  // namespace game
