/*
 * Checks where ads appear, what they pay and how long they rest. An ad left alone closes by itself
 * and counts as watched, while tapping its close button or changing the scene ends it early.
 * Rewards may arrive a little after the ad has closed, so the tests step the clock before
 * counting. Cooldowns live in the stored preferences, which the tests also set directly to reach a
 * moment without waiting for it.
 */
#include "game/common/scene_names.h"
#include "game/duel/gameplay_manager.h"
#include "game/online/tower.h"
#include "support/online_match.h"

namespace game {
namespace {

using support::Playtest;

bool AdIsOn(const Playtest& play) { return play.Shows("layarIklan"); }

void WatchAd(Playtest& play) {
  ASSERT_TRUE(AdIsOn(play));
  // Nothing is tapped here, so the ad runs to its own end. Ads last about five seconds, and the
  // limit of ten merely keeps a stuck one from hanging the test.
  ASSERT_TRUE(play.StepUntil([&] { return !AdIsOn(play); }, 10));
}

void StartCardAd(Playtest& play) {
  play.Tap("Iklan");
  play.Tap("btnIklanBerhadiah");
}

// Ends the match and waits for its panel.
void Finish(Playtest& play, const char* scene, const std::function<void(Scene&)>& end) {
  play.BecomeRegular();
  play.Load(scene);
  end(play.game().scene());
  // The result panel with its ad buttons opens five seconds after the match ends.
  play.Step(5.5);
}

void WinDuel(Playtest& play) {
  Finish(play, scenes::kDuel,
         [](Scene& scene) { scene.Instance<GameplayManager>()->EksekusiWinner(); });
}

TEST(LobbyAdTest, PaysOnlyWhenWatchedToTheEnd) {
  Playtest play;
  play.OpenLobby();
  StartCardAd(play);
  play.Step(4.5);
  // The countdown rounds up: half a second before the end it still reads 1.
  EXPECT_EQ(play.Text("hitungMundur"), "1");
  EXPECT_EQ(play.game().speaker().Music(), "music/iklan");
  play.Tap("tutup");
  play.Step(2);
  EXPECT_EQ(play.Int("jumlahCoin"), 0);
  EXPECT_EQ(play.game().speaker().Music(), "music/lobby");

  play.Tap("btnIklanBerhadiah");
  WatchAd(play);
  EXPECT_EQ(play.Text("txtCdIklan"), "05:00");
  // The cooldown starts as the ad closes, but the reward takes another frame.
  play.Frame();
  EXPECT_EQ(play.Int("jumlahCoin"), 5000);
  EXPECT_EQ(play.Int("jumlahDiamond"), 6);
  EXPECT_TRUE(play.Shows("Selamat! Kamu mendapatkan 5000 koin dan 6 diamond."));
  EXPECT_FALSE(play.Shows("panelTontonIklan"));
}

TEST(LobbyAdTest, KeepsItsCooldownInRealTimeAndServesLaterVisits) {
  Playtest play;
  play.OpenLobby();
  StartCardAd(play);
  WatchAd(play);
  play.Load(scenes::kLoading);
  // Game time stands still for these 100 seconds, yet the cooldown must go on: 300 less 100 and a
  // moment more shows as 03:19.
  play.game().clock().timeScale = 0;
  play.Step(100);
  play.OpenLobby();
  EXPECT_EQ(play.Text("txtCdIklan"), "03:19");
  play.Tap("Iklan");
  EXPECT_FALSE(play.Shows("panelTontonIklan"));

  // Pushes the forced ad out of the way, as it would otherwise come due during the 200 seconds
  // below.
  play.prefs().SetFloat("iklanTimer_sisa", 300);
  play.Step(200);
  EXPECT_EQ(play.Text("txtCdIklan"), "");
  StartCardAd(play);
  WatchAd(play);
  play.Frame();
  EXPECT_EQ(play.Int("jumlahCoin"), 10000);
  EXPECT_TRUE(play.Shows("panelPesanSelamat"));
}

TEST(LobbyAdTest, ASceneChangeEndsItUnpaidAndAnotherIsLoaded) {
  Playtest play;
  play.OpenLobby();
  StartCardAd(play);
  play.Load(scenes::kDuel);
  EXPECT_FALSE(AdIsOn(play));
  EXPECT_EQ(play.game().speaker().Music(), "music/duel");
  play.OpenLobby();
  // Longer than the ad would have run, so a reward that was merely late would have arrived by now.
  play.Step(6);
  EXPECT_EQ(play.Int("jumlahCoin"), 0);
  StartCardAd(play);
  EXPECT_TRUE(AdIsOn(play));
}

TEST(SpinAdTest, RestsFor150SecondsAndPaysEvenIfTheLobbyIsLeftAtOnce) {
  Playtest play;
  play.prefs().SetInt("DiamondMerah", 0);
  play.OpenLobby();
  play.Tap("Spin");
  play.Tap("tap disini");
  WatchAd(play);
  EXPECT_EQ(play.Text("txtCd"), "150");
  // Half a second remains and is shown as 1. The step after the panel closes uses it up.
  play.Step(149.5);
  EXPECT_EQ(play.Text("txtCd"), "1");
  EXPECT_FALSE(play.IsLit("btnIklanBerhadiah"));
  EXPECT_EQ(play.Int("DiamondMerah"), 1);
  play.Tap("tutup");
  play.Step(0.5);

  play.Tap("tap disini");
  WatchAd(play);
  // The second reward is still on its way here. It has to survive the change of scene and arrive
  // outside the lobby.
  EXPECT_EQ(play.Int("DiamondMerah"), 1);
  play.Load(scenes::kLoading);
  play.Step(2);
  EXPECT_EQ(play.Int("DiamondMerah"), 2);
}

TEST(PrisonAdTest, PaysPrisonCoinsAndStaysShutWhileItRests) {
  Playtest play;
  play.Load(scenes::kPenjara);
  StartCardAd(play);
  WatchAd(play);
  EXPECT_EQ(play.Text("txtCd"), "Cooldown: 150 detik");
  play.Step(1.1);
  EXPECT_EQ(play.Int("PenjaraCoins"), 200);
  EXPECT_TRUE(play.Shows("Selamat! Kamu mendapatkan 200 koin."));
  play.Tap("tutup");
  play.Tap("Iklan");
  EXPECT_FALSE(play.Shows("panelPlayIklan"));
  // Together with the 1.1 seconds above this makes 150.1, just past the rest.
  play.Step(149);
  StartCardAd(play);
  EXPECT_TRUE(AdIsOn(play));
}

TEST(ResultAdTest, DoublesADuelsPayOnce) {
  Playtest play;
  WinDuel(play);
  play.Tap("ButtonKali2hadiah");
  WatchAd(play);
  play.Step(0.3);
  // Tapped again before the doubled pay has been checked: the button must not start another ad.
  play.Tap("ButtonKali2hadiah");
  EXPECT_FALSE(AdIsOn(play));
  play.Step(1);
  // Twice the winner's 4300 coins and 4 diamonds.
  EXPECT_EQ(play.Int("jumlahCoin"), 8600);
  EXPECT_EQ(play.Int("jumlahDiamond"), 8);
  EXPECT_TRUE(play.Shows("objGandaHadiah1"));
  EXPECT_FALSE(play.Shows("ButtonKali2hadiah"));
  EXPECT_LT(play.prefs().GetFloat("cdIklanBerjalan"), 1);
}

TEST(ResultAdTest, BantaiOffersItOnlyForADefeatAndLeavingEarlyStillPays) {
  Playtest play;
  Finish(play, scenes::kBantai,
         [](Scene& scene) { scene.Instance<GameplayManager>()->EksekusiDefeat(); });
  play.Tap("ButtonKali2hadiah");
  WatchAd(play);
  // Leaves without waiting for the bonus, which must be paid all the same: twice the 3400 coins
  // and 2 diamonds of a defeat.
  play.Tap("ButtonPlayIklan");
  EXPECT_EQ(play.SceneName(), scenes::kLobby);
  EXPECT_EQ(play.Int("jumlahCoin"), 6800);
  EXPECT_EQ(play.Int("jumlahDiamond"), 4);

  play.prefs().SetInt("jumlahSpawnEnemy", 1);
  Finish(play, scenes::kBantai,
         [](Scene& scene) { scene.Instance<GameplayManagerModeBantai>()->TambahKill(); });
  EXPECT_TRUE(play.Shows("panelWinner"));
  EXPECT_FALSE(play.Shows("ButtonKali2hadiah"));
}

TEST(ResultAdTest, DoublesAnOnlineMatchsPayForBothSides) {
  support::OnlineMatch match;
  match.Start({0, 0});
  match.WeakenTower(2, 1);
  match[0].First("TowerTim2").Get<Tower>().KuranginDarah(1);
  match.Step(5.5);
  for (int player : {0, 1}) match[player].Tap("ButtonKali2hadiah");
  match.Step(6.5);
  // Both sides double their own pay, 4300 for the winner and 3400 for the loser.
  EXPECT_EQ(match[0].Int("jumlahCoin"), 8600);
  EXPECT_EQ(match[1].Int("jumlahCoin"), 6800);
  match[0].Tap("ButtonPlayIklan");
  EXPECT_EQ(match[0].SceneName(), scenes::kLobby);
}

TEST(ResultAdTest, TheWayBackLeadsThroughAnAdAfter180SecondsOfPlay) {
  Playtest play;
  // The duel adds about 5.5 seconds, giving 179.5, so the first way back is free. The second duel
  // carries the total past 180.
  play.prefs().SetFloat("cdIklanBerjalan", 174);
  WinDuel(play);
  play.Tap("ButtonPlayIklan");
  EXPECT_EQ(play.SceneName(), scenes::kLobby);

  WinDuel(play);
  play.Tap("ButtonPlayIklan");
  play.Tap("layarIklan/tutup");
  play.Step(30);
  EXPECT_EQ(play.SceneName(), scenes::kDuel);
  // Some 30 seconds on top of 185 would be 215, but the count stops at 200. Closing the ad early
  // has not reset it either, so the next attempt brings another ad.
  EXPECT_NEAR(play.prefs().GetFloat("cdIklanBerjalan"), 200, 0.1);
  play.Tap("ButtonPlayIklan");
  WatchAd(play);
  EXPECT_EQ(play.SceneName(), scenes::kLobby);
  EXPECT_LT(play.prefs().GetFloat("cdIklanBerjalan"), 0.1);
}

TEST(ForcedAdTest, WaitsForTheLobbyAndReturnsUntilItIsWatched) {
  Playtest play;
  play.prefs().SetFloat("iklanTimer_sisa", 2);
  play.OpenLobby();
  play.Load(scenes::kDuel);
  // The timer runs out during the duel. The ad must not interrupt it, and is noted as ready
  // instead.
  EXPECT_FALSE(play.StepUntil([&] { return AdIsOn(play); }, 3));
  EXPECT_EQ(play.Int("iklanTimer_siap"), 1);

  play.OpenLobby();
  play.Step(0.1);
  play.Tap("layarIklan/tutup");
  // An ad closed early comes back after a pause of between half a second and a second.
  play.Step(0.5);
  EXPECT_FALSE(AdIsOn(play));
  play.Step(0.5);
  WatchAd(play);
  EXPECT_EQ(play.Int("iklanTimer_siap"), 0);
  EXPECT_NEAR(play.prefs().GetFloat("iklanTimer_sisa"), 300, 0.1);
}

TEST(ForcedAdTest, StartsOverAfterAFullReset) {
  Playtest play;
  play.prefs().SetFloat("iklanTimer_sisa", 20);
  play.OpenLobby();
  for (const char* button : {"pengaturan", "reset", "ResetGame"}) play.Tap(button);
  play.Step(5);
  // The reset puts the timer back to 300, less the five seconds since. Had the old timer gone on,
  // about 15 would be left.
  EXPECT_NEAR(play.prefs().GetFloat("iklanTimer_sisa"), 295, 0.1);
}

TEST(AdsTest, AUnitThatFailsToLoadHoldsNobodyUp) {
  Playtest play({.settings = {.adUnitId = "tidak-ada"}});
  // A forced ad is waiting and the way back is due for one as well, so both are tried with a unit
  // that cannot load.
  play.prefs().SetInt("iklanTimer_siap", 1);
  play.prefs().SetFloat("cdIklanBerjalan", 200);
  WinDuel(play);
  // Must lead straight to the lobby, or the card tapped next would not be found.
  play.Tap("ButtonPlayIklan");
  StartCardAd(play);
  EXPECT_FALSE(AdIsOn(play));

  // Only the forced ad tries again.
  play.game().Use<Settings>() = {};
  // With a working unit back in place, the next attempt falls between 9 and 11 seconds from here.
  play.Step(9);
  EXPECT_FALSE(AdIsOn(play));
  play.Step(2);
  EXPECT_TRUE(AdIsOn(play));
}

}  // namespace
}  // namespace game
