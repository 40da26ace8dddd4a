/*
 * Checks what a finished match pays and records. The tests open a scene, report the result
 * straight to the match managers instead of fighting, and then read the stored values and the
 * result panel. Payment comes with the result while the panel follows about five seconds later, so
 * the steps of clock time between the calls matter. Later results for the same match must change
 * nothing.
 */
#include <climits>

#include "game/duel/gameplay_manager.h"
#include "support/playtest.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using support::Playtest;

GameplayManager& Duel(Playtest& play) { return *play.game().scene().Instance<GameplayManager>(); }

// The manager is looked up again for each kill, and nothing here stops at the size of the horde,
// so a test can report more kills than there are enemies.
void Kill(Playtest& play, int count) {
  while (count-- > 0) play.game().scene().Instance<GameplayManagerModeBantai>()->TambahKill();
}

void OpenBantai(Playtest& play, int count) {
  play.BecomeRegular();
  // The count has to be stored before the scene is loaded for the match to open with it.
  play.prefs().SetInt("jumlahSpawnEnemy", count);
  play.Load("Bantai");
}

TEST(MatchResult, ADuelPaysAtOnceAndShowsItsPanelFiveSecondsLater) {
  struct Case {
    const char* tile;
    bool won;
    int rank, wins;
    int rankAfter, winsAfter;
  };
  // A ranked win adds one rank and a loss takes one, but never below 1. The fighter's wins go up
  // by one or down by two, with a floor of 0: 5 becomes 3, while 1 becomes 0. Classic leaves the
  // rank at 7 either way. At INT_MAX both numbers stay put instead of overflowing.
  for (const Case& each : {Case{"Rank", true, 1, 0, 2, 1}, Case{"Rank", false, 7, 5, 6, 3},
                           Case{"Rank", false, 1, 1, 1, 0}, Case{"Classic", true, 7, 1, 7, 2},
                           Case{"Classic", false, 7, 1, 7, 0},
                           Case{"Rank", true, INT_MAX, INT_MAX, INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(fmt::format("{}, won {}, rank {}", each.tile, each.won, each.rank));
    Playtest play;
    play.BecomeRegular(1);
    play.prefs().SetInt("Pangkat", each.rank);
    play.prefs().SetInt("MenangKarakter1", each.wins);
    play.OpenLobby();
    play.Tap(each.tile);
    // A tile may leave the lobby open, in which case the match still has to be started.
    if (play.SceneName() == "Lobby") play.Tap("Mulai");
    play.Frame();

    each.won ? Duel(play).EksekusiWinner() : Duel(play).EksekusiDefeat();
    EXPECT_EQ(play.Int("jumlahCoin"), each.won ? 4300 : 3400);
    EXPECT_EQ(play.Int("jumlahDiamond"), each.won ? 4 : 2);
    EXPECT_EQ(play.Int("Pangkat"), each.rankAfter);
    EXPECT_EQ(play.Int("MenangKarakter1"), each.winsAfter);
    EXPECT_EQ(play.Int("TotalMainKarakter1"), 1);

    const char* panel = each.won ? "panelWinner" : "panelDefeat";
    // The two steps fall on either side of five seconds: nothing at 4.9, the panel at 5.4.
    play.Step(4.9);
    EXPECT_FALSE(play.Shows(panel));
    const engine::Object& controls = play.First("kendali");
    EXPECT_EQ(controls.tint.a, 1);
    play.Step(0.5);
    // The clock and the buttons behind it fade out of the way.
    EXPECT_LT(controls.tint.a, 0.5f);
    EXPECT_EQ(play.Text(each.won ? "textHadiahWinner" : "textHadiahDefeat"),
              each.won ? "4300" : "3400");
    EXPECT_TRUE(play.Heard(each.won ? "sfx/win" : "sfx/lose"));
    play.Tap("ButtonPlayIklan");
    EXPECT_TRUE(play.StepUntil([&] { return play.SceneName() == "Lobby"; }, 60));
  }
}

TEST(MatchResult, ThePayIsOnDiskBeforeThePanelShows) {
  const support::TempFolder folder;
  Playtest play({.dataFolder = folder.Path()});
  play.BecomeRegular();
  play.Load("Duel");
  Duel(play).EksekusiWinner();
  // A second store opened on the same folder sees just what was written out, not what the running
  // game holds in memory.
  const Preferences stored(folder.Path(), play.log);
  EXPECT_EQ(stored.GetInt("jumlahCoin"), 4300);
  EXPECT_EQ(stored.GetInt("Pangkat"), 2);
}

TEST(MatchResult, BantaiPaysOnceByTheSizeOfTheHorde) {
  // The pay is 50 coins a head plus 50, so 10 enemies give 550 and 11 give 600. The eleventh enemy
  // also brings the second diamond.
  for (const auto& [count, coins, diamonds] : {std::array{1, 100, 1}, {10, 550, 1}, {11, 600, 2}}) {
    Playtest play;
    OpenBantai(play, count);
    Kill(play, count - 1);
    EXPECT_EQ(play.Text("textJumlahKill"), fmt::format("{}/{}", count - 1, count));
    EXPECT_EQ(play.Int("jumlahCoin"), 0);
    // One kill completes the horde and the other is surplus, which must not pay again.
    Kill(play, 2);
    play.Step(5.1);
    EXPECT_EQ(play.Int("jumlahCoin"), coins);
    EXPECT_EQ(play.Int("jumlahDiamond"), diamonds);
    EXPECT_EQ(play.Text("textHadiahWinner"), fmt::format("++{}", coins));
    EXPECT_EQ(play.Text("panelWinner/textDiamond"), std::to_string(diamonds));
  }
}

TEST(MatchResult, OnlyTheFirstResultOfEachMatchCounts) {
  Playtest play;
  const auto expectOnly = [&](std::string_view panel, int coins) {
    play.Step(5.1);
    EXPECT_EQ(play.Shows("panelWinner"), panel == "panelWinner");
    EXPECT_EQ(play.Shows("panelDefeat"), panel == "panelDefeat");
    EXPECT_EQ(play.Int("jumlahCoin"), coins);
    // Emptying the purse lets the next match be checked by its own pay rather than by a running
    // total.
    play.prefs().SetInt("jumlahCoin", 0);
  };

  OpenBantai(play, 1);
  Kill(play, 1);
  Duel(play).EksekusiDefeat();
  expectOnly("panelWinner", 100);

  OpenBantai(play, 1);
  Duel(play).EksekusiDefeat();
  Kill(play, 1);
  expectOnly("panelDefeat", 3400);

  play.Load("Duel");
  Duel(play).EksekusiWinner();
  Duel(play).EksekusiDefeat();
  Duel(play).EksekusiWinner();
  expectOnly("panelWinner", 4300);
}

TEST(MatchResult, LosingBantaiAfterARankedDuelCostsNoRank) {
  Playtest play;
  // The lobby is left for a ranked duel first, so a ranked setting that outlived that duel would
  // show up as a rank of 8.
  play.prefs().SetInt("Pangkat", 9);
  play.OpenLobby();
  play.Tap("Rank");
  play.Tap("Keluar");
  play.Tap("Bantai");
  play.Tap("Mulai");
  play.Frame();
  Duel(play).EksekusiDefeat();
  EXPECT_EQ(play.Int("Pangkat"), 9);
}

}  // namespace
}  // namespace game
