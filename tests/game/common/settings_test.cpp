/*
 * Checks how settings come from built-in values, a JSON file or a host and port. Load overlays the
 * shipped values with the keys that the file names, PointAt rewrites the service addresses, and
 * both report bad input by throwing Fatal.
 */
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
  // Pointing fresh settings at a loopback address must give the shipped addresses, which shows
  // that each one compared below is local.
  Settings pointed;
  pointed.PointAt("127.0.0.1:47800");
  std::set<std::string> ids;
  for (size_t i = 0; i < shipped.appIDs.size(); ++i) {
    const auto &a = shipped.appIDs[i], &b = pointed.appIDs[i];
    EXPECT_EQ(std::tie(a.appId, a.host, a.port), std::tie(b.appId, b.host, b.port));
    EXPECT_EQ(a.appId.size(), 36u);
    ids.insert(a.appId);
  }
  // The set drops duplicates, so 25 here means 25 different ids.
  EXPECT_EQ(ids.size(), 25u);
  EXPECT_EQ(shipped.urlAPI, pointed.urlAPI);
  EXPECT_EQ(shipped.url_Wilayah, pointed.url_Wilayah);
  EXPECT_EQ(shipped.urlVersiOnline, pointed.urlVersiOnline);
  EXPECT_EQ(shipped.urlVersiOnlinePengingat, pointed.urlVersiOnlinePengingat);
  EXPECT_EQ(shipped.pingTarget, pointed.pingTarget);
  EXPECT_EQ(shipped.developerCode, "");
}

TEST(SettingsTest, AFileChangesOnlyWhatItNames) {
  const support::TempFolder folder;
  const Settings settings = Settings::Load(folder.Write("s.json", R"({"developerCode": "kunci"})"));
  EXPECT_EQ(settings.developerCode, "kunci");
  EXPECT_EQ(settings.urlAPI, Settings::Shipped().urlAPI);
}

TEST(SettingsTest, ABadFileGivesOneLineThatNamesTheFaultAndKeepsSecrets) {
  // Port 70000 is over 65535. The 24 empty entries fill the list to 25, so the port is the only
  // fault left to report.
  std::string badPort = R"({"appIDs": [{"port": 70000})";
  for (int i = 1; i < 25; ++i) badPort += ", {}";
  // The deep nesting must be refused before it exhausts the stack, the escaped line break in a key
  // must not split the message, and a broken file's secret must not be quoted.
  const std::pair<std::string, const char*> cases[] = {
      {"", "malformed"},
      {"{\"developerCode\": \"rahasia\n", "malformed"},
      {"[]", "object"},
      {std::string(100000, '['), "nested"},
      {R"({"glo\nbal": ""})", "not a setting"},
      {R"({"pingTarget": 5})", "pingTarget"},
      {R"({"url_Wilayah": ["a"]})", "list of 7"},
      {badPort + "]}", "appIDs[0].port"},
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
  // Ports must lie in 1 to 65535, and a bare ::1:80 does not tell where the address ends, hence
  // the brackets below.
  for (const char* bad : {"", "host", "host:", ":80", "host:0", "host:65536", "a/b:80", "::1:80"}) {
    EXPECT_THROW(settings.PointAt(bad), engine::Fatal) << bad;
  }
  settings.PointAt("[::1]:80");
  // The host loses its brackets, while the URL keeps them.
  EXPECT_EQ(settings.appIDs.back().host, "::1");
  EXPECT_EQ(settings.url_Wilayah.back(), "http://[::1]:80/board/6");
}

}  // namespace
}  // namespace game
