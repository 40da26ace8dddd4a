#pragma once

#include "content/match/hud.h"
#include "game/online/photon_gameplay_manager.h"

// The parts of the scene in which rooms are found and their matches played.
namespace content {

constexpr Tone ToneOf(int tim) { return tim == 1 ? kBlue : kRed; }

// The scene's own objects that send calls. Clients know them by these numbers.
enum class SceneView : uint16_t { Slots = 1, Start, Chat, TowerTim1, TowerTim2 };

// The canvases' depths, over those of the HUD.
inline constexpr int kMenuDepth = 200;
inline constexpr int kChatDepth = 230;
inline constexpr int kMessageDepth = 260;

struct Online {
  Scene& scene;
  NetworkScene& network;
  SpawnKarakterPrefabs& slots;
  // A canvas over everything else.
  Object& messages;

  // On an object of its own, which is always active.
  template <class T>
  T& AddComponent(std::string name) const {
    return scene.Add(std::move(name)).Add<T>();
  }
  template <class T>
  T& AddComponent(std::string name, SceneView view) const {
    T& component = AddComponent<T>(std::move(name));
    AddView(component.object(), view);
    return component;
  }
  void AddView(Object& object, SceneView view) const {
    network.AddView(object, static_cast<uint16_t>(view));
  }
};

// Both teams' templates of every fighter.
void AddTeamFighters(const Online& online);

// These two return their panels.
Object& AddMenu(const Online& online);
Object& AddTeamMatch(const Online& online);

// Returns its drawer.
Object& AddChat(const Online& online);
void AddTower(const Online& online, int tim, const Hud& hud, PhotonGameplayManager& manager);

// A screen of the menu, under a bar with its title.
struct MenuPage {
  Object& root;
  Object& bar;
  Label& title;
  Button& back;
};
MenuPage AddMenuPage(Object& menu, std::string name, std::string titleName, std::string backName);
// Where the players of a room take their slots.
MenuPage AddRoomPage(const Online& online, Object& menu);

// A card on a page, under a coloured heading.
struct MenuCard {
  Object& root;
  Object& body;
  Label& heading;
};
MenuCard AddMenuCard(Object& page, std::string name, const Place& place, std::string heading,
                     Tone tone);

}  // namespace content
