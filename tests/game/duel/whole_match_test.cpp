/*
 * Plays matches from start to finish to see that the game can be won and lost as intended. A
 * scripted player fights through the same playtest harness that the checks read from, and its
 * outcome, playing time and pay are compared with the expected ones. The time limits are part of
 * the test: a fight that drags on fails just like a wrong result.
 */
#include "drive/scripted_player.h"
#include "game/villains/villain_skill.h"
#include "support/duel.h"

namespace {

using namespace game;
using drive::ScriptedPlayer;
using support::Duel;
using Outcome = ScriptedPlayer::Outcome;

class AgainstEachVillain : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(WholeMatch, AgainstEachVillain, testing::Range<int>(0, kVillainFamilies));

TEST_P(AgainstEachVillain, ARankedDuelIsWonFromTheLobbyInOneToFourMinutesAndPaid) {
  support::Playtest play;
  play.prefs().SetInt("LastEnemyIndex", GetParam());
  play.OpenLobby();
  play.Tap("Rank");
  ScriptedPlayer player(play);
  ASSERT_EQ(player.Play(245), Outcome::Win);
  // With the limit above, this pins the fight between 65 and 245 seconds.
  EXPECT_GT(player.secondsPlayed(), 65);
  EXPECT_EQ(play.Int("LastEnemyIndex"), (GetParam() + 1) % 7);

  // Too soon for an ad on the way back.
  play.prefs().SetFloat("cdIklanBerjalan", 0);
  play.Tap("ButtonPlayIklan");
  EXPECT_EQ(play.Text("coin"), "4300");
  EXPECT_EQ(play.Int("Pangkat"), 2);
}

TEST_P(AgainstEachVillain, DoingNothingLoses) {
  Duel duel(0, {{"LastEnemyIndex", GetParam()}});
  // Coins start at zero and are paid with the result, so the first coin marks the end of the
  // match.
  EXPECT_TRUE(duel.StepUntil([&] { return duel.Int("jumlahCoin") > 0; }, 600));
  EXPECT_EQ(duel.Int("jumlahCoin"), 3400);
}

TEST(WholeMatch, DewaPruwikIsTooMuchForTheScriptedPlayer) {
  Duel duel(0, {{"modeclassic", 1}, {"kemampuanClassic", 3}});
  EXPECT_EQ(ScriptedPlayer(duel).Play(600), Outcome::Defeat);
}

TEST(WholeMatch, BantaiIsWonAtAnyCount) {
  for (const int count : {1, 16, 30}) {
    Duel duel(0, {{"jumlahSpawnEnemy", count}}, "Bantai");
    EXPECT_EQ(duel.game().scene().AllTagged("Enemy").size(), static_cast<size_t>(count));
    ASSERT_EQ(ScriptedPlayer(duel).Play(400), Outcome::Win) << count;
    // For instance, 16 enemies pay 16 * 50 + 50 = 850.
    EXPECT_EQ(duel.Int("jumlahCoin"), count * 50 + 50);
  }
}

TEST(WholeMatch, AHordeLeavesThePlayerFreeBetweenUltimates) {
  Duel duel(0, {{"jumlahSpawnEnemy", 30}}, "Bantai");
  const auto held = [&] { return duel.The<PlayerMove>().sedangDiUltimate; };
  ASSERT_TRUE(duel.StepUntil(held, 60));
  // Lets the first hold run out. The 20 seconds after it must then stay free, even with 30 enemies
  // charging.
  duel.Step(7);
  EXPECT_FALSE(duel.StepUntil(held, 20));
}

TEST(WholeMatch, OnceAHordeHasLostItsLeaderTheUltimateSeeksTheLiving) {
  Duel duel(0, {{"jumlahSpawnEnemy", 2}}, "Bantai");
  // Kills one of the two outright, so the win below depends on the ultimate finding the other.
  duel.The<EnemyHealth>().KuranginDarah(5000);
  duel.player().Get<PlayerUltimate>().TambahEnergy(100);
  duel.Tap("btnSkillUltimate");
  duel.Step(12);
  EXPECT_TRUE(duel.Shows("panelWinner"));
  EXPECT_EQ(Duel::ClipOf(duel.player()), "diam");
}

}  // namespace
