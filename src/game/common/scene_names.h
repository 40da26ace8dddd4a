/*
 * Holds the scene names as constants, so that code which loads a scene, such as VideoLoading,
 * shares one spelling.
 */
#pragma once

namespace game::scenes {

inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kLobby = "Lobby";
inline constexpr const char* kDuel = "Duel";
inline constexpr const char* kBantai = "Bantai";
inline constexpr const char* kMultiplayer = "Mode Multiplayer";
inline constexpr const char* kPenjara = "Mode Penjara";

}  // namespace game::scenes
