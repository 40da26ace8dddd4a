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

  // The player knows entry i as server i + 1.
  std::array<RoomServer, 25> roomServers;

  std::string globalBoard;
  std::array<std::string, 7> regionalBoards;

  // Read before online play: the first version number anywhere in it counts.
  std::string versionDocument;
  // Read by the lobby's update reminder: the version number in its title counts.
  std::string versionPage;

  std::string storeLink;
  std::string instagramLink;
  std::string ytLink;
  std::string tiktokLink;
  std::string waLink;
  std::array<std::string, 5> missionLinks;

  // "host" or "host:port".
  std::string pingAddress;
  std::string adUnit = "iklan-berhadiah";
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
