#pragma once

#include "content/ui/panels.h"

namespace content {

// The lobby's frame, to which each of its features adds its button, panels and components.
struct Lobby {
  // Always active: the place for components.
  Object& root;
  // The home screen, and the bar along its top.
  Object& home;
  Object& topBar;
  // Where the fighter stands.
  Object& podium;
  // Lies over the home screen: the parent of dialogs and messages.
  Object& panels;

  // An object for one of the lobby's components, named after it.
  template <class T>
  T& AddComponent(std::string name) const {
    return root.AddChild(std::move(name)).Add<T>();
  }
};

// The eight cards on the left, in reading order.
enum class MenuCard { Karakter, Upgrade, Pet, Emoji, Misi, Spin, Peringkat, Iklan };
// The five tiles on the right.
enum class ModeTile { Rank, Classic, Bantai, Multiplayer, Penjara };

Button& AddMenuCard(const Lobby& lobby, MenuCard card, std::string name);
// A fee is shown on the tile's corner.
Button& AddModeTile(const Lobby& lobby, ModeTile tile, std::string name, int fee = 0);

// The features.
void AddAds(const Lobby& lobby);
void AddOfflineNotice(const Lobby& lobby);
void AddRanking(const Lobby& lobby);
// After the ranking, whose badge it moves, and before the settings, which lead to it.
void AddDeveloperPanel(const Lobby& lobby);
void AddFighterShop(const Lobby& lobby);
void AddUpgradeShop(const Lobby& lobby);
void AddPetShop(const Lobby& lobby);
void AddEmojiShop(const Lobby& lobby);
void AddMissions(const Lobby& lobby);
// "Multiplayer", with the update reminder, and "Penjara".
void AddPaidModes(const Lobby& lobby);
void AddOfflineModes(const Lobby& lobby);
void AddProfile(const Lobby& lobby);
void AddSettings(const Lobby& lobby);
void AddSpins(const Lobby& lobby);
void AddWelcome(const Lobby& lobby);

}  // namespace content
