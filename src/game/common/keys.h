#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/storage/preferences.h"

namespace game {

// A key of the save, with what it reads as while it is missing or of the wrong type.
template <class T>
struct Key {
  std::string name;
  T fallback{};

  // Writing does not save.
  T Read(const engine::Preferences& prefs) const {
    if constexpr (std::is_same_v<T, int>) return prefs.GetInt(name, fallback);
    if constexpr (std::is_same_v<T, float>) return prefs.GetFloat(name, fallback);
    if constexpr (std::is_same_v<T, std::string>) return prefs.GetString(name, fallback);
  }

  void Write(engine::Preferences& prefs, const T& value) const {
    if constexpr (std::is_same_v<T, int>) prefs.SetInt(name, value);
    if constexpr (std::is_same_v<T, float>) prefs.SetFloat(name, value);
    if constexpr (std::is_same_v<T, std::string>) prefs.SetString(name, value);
  }

  // A yes is stored as 1.
  bool IsOn(const engine::Preferences& prefs) const { return Read(prefs) == 1; }

  // Stops at the bounds instead of wrapping.
  void Add(engine::Preferences& prefs, int amount, int lowest = 0, int highest = INT_MAX) const {
    const int64_t sum = int64_t{Read(prefs)} + amount;
    Write(prefs, static_cast<int>(std::clamp<int64_t>(sum, lowest, highest)));
  }
};

// The save format: every key of the preference store. `karakter` is a roster index.
namespace keys {

using Int = Key<int>;

// Balances; see wallet.h.
inline const Int kCoin{"jumlahCoin"};
inline const Int kDiamond{"jumlahDiamond"};
inline const Int kDiamondMerah{"DiamondMerah", 3};
inline const Int kPenjaraCoins{"PenjaraCoins"};

// The player.
inline const Int kAwalanBanget{"AwalanBangetInstallGame"};
inline const Key<std::string> kNamaPemain{"NamaPemain", "Player123"};
inline const Key<std::string> kIdUnik{"IDUnik"};
inline const Int kPangkat{"Pangkat", 1};
inline const Int kWilayahPemain{"wilayahPemain"};
inline const Int kSudahPernahGanti{"sudahPernahGanti"};

// Fighters.
inline const Int kKarakterAktif{"KarakterAktif", -1};
inline Int KarakterTelahBeli(int karakter) {
  return {fmt::format("KarakterTelahBeli{}", karakter)};
}
inline Int SkinAktif(int karakter) { return {fmt::format("SkinAktif_{}", karakter), -1}; }
inline Int BeliSkin(int karakter, int skin) {
  return {fmt::format("BeliSkin_{}_{}", karakter, skin)};
}
inline Int UpgradeKarakter(int karakter) { return {fmt::format("UpgradeKarakter_{}", karakter)}; }
inline Int MenangKarakter(int karakter) { return {fmt::format("MenangKarakter{}", karakter)}; }
inline Int TotalMainKarakter(int karakter) {
  return {fmt::format("TotalMainKarakter{}", karakter)};
}

// Emoji and pets.
inline Int Emoji(int emoji) { return {fmt::format("emoji_{}", emoji)}; }
inline const Int kPetDipilih{"Pet_Dipilih", -1};
inline Int Pet(int pet) { return {fmt::format("pet_{}", pet)}; }
inline Int SkinPetAktif(int pet) { return {fmt::format("Skin_Pet{}", pet)}; }
inline Int SkinPet(int pet, int skin) {
  return {fmt::format("Skin_Pet{}_{}", pet, skin), skin == 0};
}

// Offline matches.
inline const Int kModeClassic{"modeclassic"};
inline const Int kKemampuanClassic{"kemampuanClassic"};
inline const Int kJumlahSpawnEnemy{"jumlahSpawnEnemy", 16};
inline const Int kLastEnemyIndex{"LastEnemyIndex"};
inline const Int kTutorialSelesai{"TutorialSelesai"};
inline const Key<float> kCameraZoom{"CameraZoom", 0.5f};

// Missions. Fighter missions are numbered 0 to 104 and rank missions from 105.
inline Int MisiSelesai(int misi) { return {fmt::format("Misi_{}_Selesai", misi)}; }
inline Int MisiDiklaim(int misi) { return {fmt::format("Misi_{}_Diklaim", misi)}; }
inline Int MisiMedsosSukses(int misi) { return {fmt::format("MisiSukses_{}", misi)}; }
inline Int MisiMedsosDiklaim(int misi) { return {fmt::format("MisiDiklaim_{}", misi)}; }

// Ads.
inline const Key<float> kCdIklanBerjalan{"cdIklanBerjalan"};
inline const Key<float> kIklanTimerSisa{"iklanTimer_sisa", 300};
inline const Int kIklanTimerSiap{"iklanTimer_siap"};

// The prison's guns.
inline Int SkinSenjataAktif(std::string_view senjata) {
  return {fmt::format("skin_{}_aktif", senjata)};
}
inline Int SkinSenjataTerbeli(std::string_view senjata, int skin) {
  return {fmt::format("skin_{}_{}_terbeli", senjata, skin), skin == 0};
}

}  // namespace keys

}  // namespace game
