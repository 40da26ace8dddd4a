#include "game/common/settings.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/fatal.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(SettingsTest, ShippedServicesAreAllOnLoopbackAndThePanelIsLocked) {
  const Settings shipped = Settings::Shipped();
  Settings pointed;
  pointed.PointAt("127.0.0.1:47800");
  std::set<std::string> ids;
  for (size_t i = 0; i < shipped.roomServers.size(); ++i) {
    const auto &a = shipped.roomServers[i], &b = pointed.roomServers[i];
    EXPECT_EQ(std::tie(a.appId, a.host, a.port), std::tie(b.appId, b.host, b.port));
    EXPECT_EQ(a.appId.size(), 36u);
    ids.insert(a.appId);
  }
  EXPECT_EQ(ids.size(), 25u);
  EXPECT_EQ(shipped.globalBoard, pointed.globalBoard);
  EXPECT_EQ(shipped.regionalBoards, pointed.regionalBoards);
  EXPECT_EQ(shipped.versionDocument, pointed.versionDocument);
  EXPECT_EQ(shipped.versionPage, pointed.versionPage);
  EXPECT_EQ(shipped.pingAddress, pointed.pingAddress);
  EXPECT_EQ(shipped.developerCode, "");
}

TEST(SettingsTest, AFileChangesOnlyWhatItNames) {
  const support::TempFolder folder;
  const Settings settings = Settings::Load(folder.Write("s.json", R"({"developerCode": "kunci"})"));
  EXPECT_EQ(settings.developerCode, "kunci");
  EXPECT_EQ(settings.globalBoard, Settings::Shipped().globalBoard);
}

TEST(SettingsTest, ABadFileGivesOneLineThatNamesTheFaultAndKeepsSecrets) {
  std::string badPort = R"({"roomServers": [{"port": 70000})";
  for (int i = 1; i < 25; ++i) badPort += ", {}";
  const std::pair<std::string, const char*> cases[] = {
      {"", "malformed"},
      {"{\"developerCode\": \"rahasia\n", "malformed"},
      {"[]", "object"},
      {std::string(100000, '['), "nested"},
      {R"({"glo\nbal": ""})", "not a setting"},
      {R"({"pingAddress": 5})", "pingAddress"},
      {R"({"regionalBoards": ["a"]})", "list of 7"},
      {badPort + "]}", "roomServers[0].port"},
  };
  const support::TempFolder folder;
  for (const auto& [text, fault] : cases) {
    const auto file = folder.Write("mine.json", text);
    EXPECT_THAT([&] { Settings::Load(file); },
                testing::ThrowsMessage<engine::Fatal>(AllOf(HasSubstr("mine.json"),
                                                            HasSubstr(fault), Not(HasSubstr("\n")),
                                                            Not(HasSubstr("rahasia")))));
  }
  EXPECT_THROW(Settings::Load(folder.Path() / "missing.json"), engine::Fatal);
  EXPECT_THROW(Settings::Load(folder.Path()), engine::Fatal);
}

TEST(SettingsTest, PointAtTakesOnlyAHostAndAPort) {
  Settings settings;
  for (const char* bad : {"", "host", "host:", ":80", "host:0", "host:65536", "a/b:80", "::1:80"}) {
    EXPECT_THROW(settings.PointAt(bad), engine::Fatal) << bad;
  }
  settings.PointAt("[::1]:80");
  EXPECT_EQ(settings.roomServers.back().host, "::1");
  EXPECT_EQ(settings.regionalBoards.back(), "http://[::1]:80/board/6");
}

}  // namespace
}  // namespace game
