/*
 * Checks the rank badge, the global and regional boards, and the choice of region. Opening the
 * boards fetches a list, places the player in it and posts the player's own record when it
 * qualifies. Most tests serve chosen replies and inspect the posts, while one runs the real server
 * with two players to join both ends. The word filter and the list reader are also called
 * directly.
 */
#include <gmock/gmock.h>

#include "game/lobby/ranking/kata_kotor.h"
#include "game/lobby/ranking/pemain.h"
#include "server/boards/web_server.h"
#include "support/fake_web.h"
#include "support/playtest.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using support::FakeWeb;
using support::Playtest;
using testing::ElementsAre;
using testing::HasSubstr;

// The line about the player's own position is the first row, so a full board has one row more than
// it has players.
std::vector<std::string> Rows(const Playtest& play) {
  std::vector<std::string> rows;
  for (Object* row : play.First("tempatKontainerTeks").Children()) {
    rows.push_back(row->FindBeneath<Label>()->text);
  }
  return rows;
}

// Reloads the lobby so that preferences set before the call are the ones the boards use.
void OpenBoards(Playtest& play) {
  play.OpenLobby();
  play.Step(0.5);
  play.Tap("Peringkat");
}

// Five stars make a sub-level and five sub-levels a title. For 7 points, (7 - 1) / 5 = 1 gives
// Private IV and a remainder of 1 lights two stars. Past 125 the title stays and a separate
// counter starts at 1. Zero points are raised to 1 and stored that way.
TEST(BadgeTest, ShowsTitleSubLevelAndStars) {
  const struct {
    int points;
    const char* title;
    int stars;
  } kCases[] = {{0, "Private V", 1},   {7, "Private IV", 2},  {25, "Private I", 5},
                {26, "Corporal V", 1}, {125, "Captain I", 5}, {126, "Captain I", 1}};
  Playtest play;
  for (const auto& [points, title, stars] : kCases) {
    SCOPED_TRACE(points);
    play.prefs().SetInt("Pangkat", points);
    play.OpenLobby();
    EXPECT_EQ(play.Text("textPangkat"), title);
    const auto isLit = [](Object* star) { return star->Get<Image>().color == kWhite; };
    EXPECT_EQ(std::ranges::count_if(play.Select("imgBintang"), isLit), stars);
    EXPECT_EQ(play.Shows("objRank125/1"), points == 126);
    EXPECT_EQ(play.Int("Pangkat"), std::max(points, 1));
  }
}

// A listed word becomes as many stars as it has letters, and lowering also covers accented
// letters. In the last word a three-letter entry matches first, so the final s is left over.
TEST(BoardTest, FilterLowersAndStarsInListOrder) {
  EXPECT_EQ(FilterKataKotor("BaBi ÉMAS babi"), "**** émas ****");
  EXPECT_EQ(FilterKataKotor("asu!!! seks"), "***!!! ***s");
}

// Server and folder are declared first so that they outlive both players. The developer's name is
// the code, so the boards receive the default name instead. The global board shows names lowered
// and filtered, the regional one as they are.
TEST(BoardTest, TwoPlayersMeetOnTheServersBoards) {
  const support::TempFolder folder;
  const server::WebServer server({.dataFolder = folder.Path(), .version = "1.0"});
  app::Launch launch{.patience = std::chrono::seconds(10)};
  launch.settings.PointAt(fmt::format("127.0.0.1:{}", server.Port()));
  launch.settings.developerCode = "rahasia";

  Playtest rude(launch);
  rude.prefs().SetString("NamaPemain", "<size=9>BABI");
  rude.prefs().SetInt("Pangkat", 40);
  OpenBoards(rude);
  Playtest developer(launch);
  developer.prefs().SetString("NamaPemain", "rahasia");
  OpenBoards(developer);
  developer.Tap("tutup");
  // Opening a second time must not add a second row for the same player.
  OpenBoards(developer);

  EXPECT_THAT(Rows(developer),
              ElementsAre("Kamu berada di peringkat ke-2 dari 5000 pemain",
                          "1. <size=9>**** - Pangkat: 40", "2. player123 - Pangkat: 1"));
  // Rich text is off, so the tag in the name shows as characters and cannot change the size.
  EXPECT_FALSE(developer.First("1. <size=9>**** - Pangkat: 40").Get<Label>().style.rich);
  developer.Tap("Wilayah");
  EXPECT_THAT(Rows(developer),
              ElementsAre("Kamu berada di peringkat ke-2 dari 1000 pemain",
                          "1. <size=9>BABI - Pangkat: 40", "2. Player123 - Pangkat: 1"));
}

// Of 5003 players 5000 are shown, plus the line on top. Names count from 0, so place 5000 belongs
// to number 4999 only if ties keep their order. With 40 points the player merely equals the last
// one and is not posted; 41 is enough.
TEST(BoardTest, FullBoardIsCappedKeepsTiesInOrderAndTakesOnlyBetterPlayers) {
  FakeWeb web;
  web.Serve("/board/global", support::BoardOf(5003, 40));
  Playtest play(web.Launch());
  play.prefs().SetString("IDUnik", "aku");
  play.prefs().SetInt("Pangkat", 40);
  OpenBoards(play);
  const std::vector<std::string> rows = Rows(play);
  ASSERT_EQ(rows.size(), 5001u);
  EXPECT_EQ(rows[0], "Pangkatmu belum cukup tinggi untuk masuk 5000 besar.");
  EXPECT_EQ(rows[5000], "5000. jagoan 4999 - Pangkat: 40");
  EXPECT_THAT(web.Posted("/board/global"), ElementsAre());

  play.prefs().SetInt("Pangkat", 41);
  OpenBoards(play);
  EXPECT_THAT(web.Posted("/board/global"),
              ElementsAre(R"({"id":"aku","nama":"player123","pangkat":41})"));
  EXPECT_EQ(Rows(play).size(), 5001u);
}

// One bad record voids the whole list. 4294967297 is 2^32 + 1 and would pass as 1 if cut to 32
// bits; two million open brackets would exhaust a parser that recurses on each. The player's own
// record is still posted every time, so the count grows by one per body.
TEST(BoardTest, AnythingButAnArrayOfRecordsShowsNoRowsAndStillPosts) {
  const std::string kBodies[] = {
      "",
      "<html>",
      "7",
      R"({"id":"a","nama":"b","pangkat":1})",
      R"([],"data":[])",
      "[null]",
      "[[]]",
      R"([{"id":"a","nama":"b"}])",
      R"([{"id":1,"nama":"b","pangkat":1}])",
      R"([{"id":"a","nama":{"nama":"b"},"pangkat":1}])",
      R"([{"id":"a","nama":"b","pangkat":"1"}])",
      R"([{"id":"a","nama":"b","pangkat":4294967297}])",
      R"([{"lain":)" + std::string(2'000'000, '['),
      std::string(9 << 20, ' '),
  };
  FakeWeb web;
  Playtest play(web.Launch());
  size_t posts = 0;
  for (const std::string& body : kBodies) {
    SCOPED_TRACE(body.substr(0, 60));
    web.Serve("/board/global", body);
    OpenBoards(play);
    EXPECT_THAT(Rows(play), ElementsAre());
    EXPECT_THAT(play.Text("objInfoProses"), HasSubstr("belum bisa dimuat"));
    EXPECT_EQ(web.Posted("/board/global").size(), ++posts);
  }
}

// Members may come in any order, and unknown ones may be nested. The leading invisible characters
// vanish, the two between b and c leave one space, and the name is cut at 3 + 37 = 40 characters.
TEST(BoardTest, OtherMembersAreIgnoredAndWildNamesFitOneRow) {
  const auto data = BacaListPemain(
      R"([{"x":[{"id":1},2.5],"pangkat":3,"id":"a","nama":"\u202e\ufeffb\u0000\u200dc)" +
      std::string(100'000, 'd') + R"("}])");
  ASSERT_TRUE(data && data->size() == 1);
  EXPECT_EQ(data->front().pangkat, 3);
  EXPECT_EQ(data->front().nama, "b c" + std::string(37, 'd'));
}

TEST(RegionTest, FirstChoiceIsFreeAndAChangeCosts87Diamonds) {
  FakeWeb web;
  Playtest play(web.Launch());
  play.prefs().SetInt("jumlahDiamond", 86);
  // A region that does not exist is no choice.
  play.prefs().SetInt("wilayahPemain", 99);
  // Claims an earlier change, yet the first valid choice must still be free.
  play.prefs().SetInt("sudahPernahGanti", 1);
  OpenBoards(play);
  play.Tap("Wilayah");
  play.Tap("Sulawesi");
  // 86 is one diamond short, so the panel stays shut and nothing is taken.
  play.Tap("ButtonBayarWilayah");
  EXPECT_FALSE(play.Shows("objPanelPilihWilayah"));
  EXPECT_EQ(play.Int("jumlahDiamond"), 86);

  play.prefs().SetInt("jumlahDiamond", 87);
  OpenBoards(play);
  EXPECT_EQ(web.Posted("/board/3").size(), 1u);
  play.Tap("Wilayah");
  play.Tap("ButtonBayarWilayah");
  // Payment is taken before a new region is picked.
  EXPECT_EQ(play.Int("jumlahDiamond"), 0);

  // A change that was paid for waits until it is made.
  OpenBoards(play);
  play.Tap("Wilayah");
  EXPECT_FALSE(play.Shows("btnGantiWinlayah"));
  play.Tap("Papua");
  // The paid change is used here, after a reload of the lobby in between.
  EXPECT_EQ(play.Int("wilayahPemain"), 6);
}

}  // namespace
}  // namespace game
