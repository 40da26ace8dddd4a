#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// Where the game finds its services. Each field has the same name in settings.json.
// Default-constructed, it has no addresses and so reaches nothing.
struct Settings {
  struct RoomServer {
    std::string appId;
    std::string host;
    uint16_t port = 0;
  };

  // The room servers. The player knows entry i as server i + 1.
  std::array<RoomServer, 25> appIDs;

  // The leaderboards: the global one, and one for each region.
  std::string urlAPI;
  std::array<std::string, 7> url_Wilayah;

  // Read before online play: the first version number anywhere in it counts.
  std::string urlVersiOnline;
  // Read by the lobby's update reminder: the version number in its title counts.
  std::string urlVersiOnlinePengingat;

  // Pages that are opened in the browser.
  std::string linkPlaystore;
  std::string instagramFallback;
  std::string ytFallback;
  std::string tiktokFallback;
  std::string waFallback;
  std::array<std::string, 5> linkMisi;

  // "host" or "host:port".
  std::string pingTarget;
  std::string adUnitId = "iklan-berhadiah";
  // Empty means that the developer panel never opens.
  std::string developerCode;

  // The settings that the game was built with.
  static Settings Shipped();
  // The shipped settings, changed by those that `file` names. Throws engine::Fatal.
  static Settings Load(const std::filesystem::path& file);

  // Points rooms, boards, version checks and the ping at one server. Throws engine::Fatal.
  void PointAt(std::string_view hostAndPort);
};

}  // namespace game
