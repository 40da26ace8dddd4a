/*
 * Plays the lobby as a user would and checks what stands between a tap and its result: the version
 * page, the connection notice, the social links and the developer panel. Settings reach the game
 * through the launch or by editing its live Settings, while coins and rank go through the
 * preferences. After OpenLobby, a Step or Wait gives web replies time to arrive, so results that
 * depend on the web are read after it. Outcomes are read back as visible objects, scene names,
 * preferences or recorded links.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/web/links.h"
#include "game/common/scene_names.h"
#include "support/fake_web.h"
#include "support/playtest.h"

namespace game {
namespace {

using support::FakeWeb;
using support::Playtest;
using testing::ElementsAre;

// The cast is unchecked, so it holds only while the playtest registers a RecordingLinkOpener as
// its LinkOpener. The returned reference points into the game and must not outlive play.
const std::vector<std::string>& OpenedLinks(const Playtest& play) {
  return static_cast<RecordingLinkOpener&>(play.game().Use<LinkOpener>()).Opened();
}

// The two checks judge different text. With 1.0 in the title and 9.9 behind it, no reminder
// appears and entry is granted; with 2.3 only outside the title, the lobby stays quiet but entry
// is refused. A longer number such as 1.0.0 does not count as 1.0, and an unclosed title brings
// neither reminder nor refusal.
TEST(VersionTest, ReminderReadsTheTitleAndEntryTheWholeDocument) {
  const std::string kLongLine(3 << 20, '7');
  const struct {
    std::string page;
    bool reminds;
    bool admits;
  } kCases[] = {
      {"<title>Arena 1.0 - Google Docs</title> 9.9", false, true},
      {"<title>Arena 0.9</title>", true, false},
      {"<title>1.0.0</title>", true, false},
      {"2.3 <title>tanpa versi</title>", false, false},
      {" 1\uFEFF.0 ", false, true},
      {"", false, true},
      {"<title>" + kLongLine, false, true},
      {"<title>1." + kLongLine + "</title>", true, false},
  };
  FakeWeb web;
  Playtest play(web.Launch());
  for (const auto& [page, reminds, admits] : kCases) {
    // Cut to 50 bytes, or a failure in the long cases would print over three million digits.
    SCOPED_TRACE(page.substr(0, 50));
    web.Serve("/version", page);
    // Set again each round, because an admitted round has spent the 200.
    play.prefs().SetInt("jumlahCoin", 200);
    play.OpenLobby();
    play.Step(0.1);
    ASSERT_EQ(play.Shows("panelUpdate"), reminds);
    // The reminder uses the same panel as the refusal, so it must be closed before the later check
    // can tell them apart.
    if (reminds) play.Tap("panelUpdate/tutup");
    play.Tap("Multiplayer");
    play.Step(0.1);
    EXPECT_EQ(play.Shows("panelUpdate"), !admits);
    EXPECT_EQ(play.Int("jumlahCoin"), admits ? 0 : 200);
  }
}

// Closing the reminder and being refused at Multiplayer must open no link by themselves: the list
// has to hold exactly the one address from the final tap.
TEST(VersionTest, UpdateButtonOpensTheStoreOnce) {
  FakeWeb web;
  web.Serve("/version", "<title>9.9</title>");
  app::Launch launch = web.Launch();
  launch.settings.linkPlaystore = "https://example.org/toko";
  Playtest play(launch);
  play.OpenLobby();
  play.Step(0.1);
  play.Tap("panelUpdate/tutup");
  play.Tap("Multiplayer");
  play.Step(0.1);
  play.Tap("tombolUpdate");
  EXPECT_THAT(OpenedLinks(play), ElementsAre("https://example.org/toko"));
}

// The server holds its reply until the test releases it, so all three presses land while the check
// is pending. Nothing is charged in that time. The reply is then a 500, which still admits the
// player, for one fee: 1000 - 200 = 800.
TEST(VersionTest, PressesDuringTheCheckAskOnceAndPayOnce) {
  std::promise<void> answer;
  std::atomic<int> asked = 0;
  httplib::Server server;
  server.set_keep_alive_max_count(1);
  // A promise gives out its future only once, and the server stores the handler as a copyable
  // function, hence the shared future.
  server.Get("/", [&, released = answer.get_future().share()](const auto&, auto& response) {
    ++asked;
    // The wait is bounded so that a test that ends early cannot block the server thread for good.
    released.wait_for(std::chrono::seconds(10));
    response.status = 500;
  });
  const support::Site site(server);
  app::Launch launch{.patience = {}};
  launch.settings.urlVersiOnline = site.Url("/");
  Playtest play(launch);
  play.prefs().SetInt("jumlahCoin", 1000);
  play.OpenLobby();
  for (int press = 0; press < 3; ++press) play.Tap("Multiplayer");
  EXPECT_EQ(play.Int("jumlahCoin"), 1000);

  answer.set_value();
  // Polls until the coins change and gives up after 100 rounds, so a lost reply fails the checks
  // below instead of hanging.
  for (int i = 0; i < 100 && play.Int("jumlahCoin") == 1000; ++i) play.Wait(0.1);
  EXPECT_EQ(play.Int("jumlahCoin"), 800);
  EXPECT_EQ(play.SceneName(), scenes::kMultiplayer);
  EXPECT_EQ(asked, 1);
}

// The launch does not take its ping target from web, so the notice is up at first. With 199 coins,
// one below the fee, Multiplayer still answers with its own message, and Rank still starts a duel
// under the notice.
TEST(ConnectionTest, NoticeFollowsThePingAndLeavesTheLobbyUsable) {
  const FakeWeb web;
  Playtest play({.patience = std::chrono::seconds(10)});
  play.prefs().SetInt("jumlahCoin", 199);
  play.OpenLobby();
  play.Step(0.1);
  ASSERT_TRUE(play.Shows("refreshJaringan"));
  play.Tap("Multiplayer");
  play.Step(0.1);
  EXPECT_TRUE(play.Shows("Coin tidak mencukupi, silakan coba lain kali."));
  play.Tap("tutup");

  // A reference into the live settings: assigning to it changes what the next ping asks, without a
  // new launch.
  std::string& address = play.game().Use<Settings>().pingTarget;
  address = web.Launch().settings.pingTarget;
  play.Tap("refreshJaringan");
  play.Step(0.1);
  EXPECT_FALSE(play.Shows("refreshJaringan"));
  address.clear();
  // No tap this time: the notice has to come back from a ping that the lobby repeats by itself
  // within 5 seconds.
  play.Step(5);
  EXPECT_TRUE(play.Shows("refreshJaringan"));
  play.Tap("Rank");
  play.Step(0.1);
  EXPECT_EQ(play.SceneName(), scenes::kDuel);
}

// Four different addresses, compared in tap order, so two swapped buttons would fail.
TEST(SocialLinksTest, EachButtonOpensItsOwnLink) {
  Playtest play({.settings = {.instagramFallback = "https://example.org/1",
                              .ytFallback = "https://example.org/2",
                              .tiktokFallback = "https://example.org/3",
                              .waFallback = "https://example.org/4"}});
  play.OpenLobby();
  play.Tap("pengaturan");
  for (const char* button : {"instagramButton", "ytButton", "tiktokButton", "waButton"})
    play.Tap(button);
  EXPECT_THAT(OpenedLinks(play), ElementsAre("https://example.org/1", "https://example.org/2",
                                             "https://example.org/3", "https://example.org/4"));
}

TEST(DeveloperPanelTest, OpensOnlyForASetCodeAndKeepsTheRankInBounds) {
  Playtest play;
  play.prefs().SetInt("Pangkat", 5);
  play.OpenLobby();
  play.Tap("pengaturan");
  // Code and name are both replaced after the lobby has opened, so the button has to compare the
  // values of the moment it is pressed.
  const auto opensFor = [&](const char* code, const char* name) {
    play.game().Use<Settings>().developerCode = code;
    play.prefs().SetString("NamaPemain", name);
    play.Tap("ButtonBukaMenuCheat");
    return play.Shows("objPanelCheat");
  };
  EXPECT_FALSE(opensFor("", ""));
  // The names differ only in the capital letter, so the comparison must respect case.
  EXPECT_FALSE(opensFor("rahasia", "Rahasia"));
  ASSERT_TRUE(opensFor("rahasia", "rahasia"));

  play.Tap("TambahCoin");
  play.Tap("TambahDiamond");
  EXPECT_EQ(play.Int("jumlahCoin"), 100000);
  EXPECT_EQ(play.Int("jumlahDiamond"), 1000);
  // 5 - 10 stops at 1, and one more makes 2.
  play.Tap("btnKurang10Pangkat");
  play.Tap("TambahPangkat");
  EXPECT_EQ(play.Int("Pangkat"), 2);
  play.prefs().SetInt("Pangkat", 995);
  play.Tap("btnTambah10Pangkat");
  // 995 + 10 stops at 999, and the label counts from 125: 999 - 125 = 874.
  EXPECT_EQ(play.Text("textPangkat125Keatas"), "874");
}

}  // namespace
}  // namespace game
