/*
 * Covers what a player's save goes through: the first launch, a restart, a reset and the moments
 * at which preferences reach the disk. The first two tests work on a temporary folder and compare
 * what one reader leaves there with what a later one finds. The last two need no folder of their
 * own and check how Wallet and SaveContoh read and write preferences held in memory.
 */
#include <climits>

#include "game/common/wallet.h"
#include "game/lobby/save_contoh.h"
#include "support/playtest.h"
#include "support/temp_folder.h"

namespace {

using namespace game;
using support::Playtest;

TEST(FirstRun, TheTitleLeadsToAWelcomeThatIsShownOnceAndAgainAfterAReset) {
  // Declared before both playtests so that it outlives them; the second one finds the save of the
  // first here.
  const support::TempFolder data;
  {
    Playtest play({.dataFolder = data.Path()});
    // 2.9 and then 0.2 more straddle the three seconds for which the title stays.
    play.Step(2.9);
    EXPECT_EQ(play.SceneName(), "Loading");
    play.Step(0.2);
    EXPECT_TRUE(
        play.Shows("objPanelAwalBanget/Selamat! Karakter pertama Anda (Boran) telah diberikan "
                   "secara gratis."));
    // The fallback of -1 tells a stored fighter 0 from a missing key.
    EXPECT_EQ(play.Int("KarakterAktif", -1), 0);
    EXPECT_EQ(play.Int("KarakterTelahBeli0"), 1);
    EXPECT_EQ(play.Text("coin"), "0");
    // Nothing saves this explicitly, so it has to reach the folder by the time the block ends and
    // the first playtest is destroyed.
    play.prefs().SetInt("jumlahCoin", 100000);
  }
  Playtest play({.dataFolder = data.Path()});
  play.Step(3.1);
  EXPECT_FALSE(play.Shows("objPanelAwalBanget"));
  EXPECT_EQ(play.Text("coin"), "100000");

  play.Tap("pengaturan");
  play.Tap("reset");
  // Backing out of the question must leave the save untouched.
  play.Tap("panelReset/tutup");
  EXPECT_EQ(play.Int("jumlahCoin"), 100000);
  play.Tap("reset");
  play.Tap("ResetGame");
  EXPECT_EQ(play.SceneName(), "Loading");
  play.Step(3.1);
  EXPECT_TRUE(play.Shows("objPanelAwalBanget"));
  EXPECT_EQ(play.Text("coin"), "0");
}

TEST(FirstRun, UnsavedWritesReachTheDiskAtASceneChangeAndAPause) {
  const support::TempFolder data;
  Playtest play({.dataFolder = data.Path()});
  // Opens a copy of the folder with a fresh Preferences, so it sees only what has been written out
  // and cannot disturb the live files.
  const auto onDisk = [&] {
    const support::TempFolder copy;
    std::filesystem::copy(data.Path(), copy.Path());
    return Preferences(copy.Path(), play.log).GetInt("modeclassic");
  };
  play.prefs().SetInt("modeclassic", 1);
  EXPECT_EQ(onDisk(), 0);
  play.Load("Loading");
  EXPECT_EQ(onDisk(), 1);
  play.prefs().SetInt("modeclassic", 2);
  play.game().Pause(true);
  EXPECT_EQ(onDisk(), 2);
}

// A missing red diamond balance counts as 3, so crediting 1 stores 4. A refused Spend takes
// nothing, as the following Spend of exactly 4 shows. Credits stop at INT_MAX, and a negative
// balance counts as 0 before the credit: INT_MIN plus 200 gives 200.
TEST(Wallet, StartsWithThreeRedDiamondsNeverWrapsAndNeverGoesBelowZero) {
  Preferences prefs({}, Log());
  Wallet wallet(prefs);
  wallet.Credit(Currency::DiamondMerah, 1);
  EXPECT_EQ(prefs.GetInt("DiamondMerah"), 4);
  EXPECT_FALSE(wallet.Spend(Currency::DiamondMerah, 5));
  EXPECT_TRUE(wallet.Spend(Currency::DiamondMerah, 4));

  prefs.SetInt("jumlahCoin", INT_MAX - 1);
  wallet.Credit(Currency::Coin, 4300);
  EXPECT_EQ(wallet.Balance(Currency::Coin), INT_MAX);
  prefs.SetInt("jumlahCoin", INT_MIN);
  wallet.Credit(Currency::Coin, 200);
  EXPECT_EQ(wallet.Balance(Currency::Coin), 200);
}

TEST(SaveContoh, ReadsItsFieldsAtTheStartAndWritesThemEachFrame) {
  Playtest play;
  play.prefs().SetInt("BoolData", 7);
  play.prefs().SetString("Teks", "halo");
  Object& object = play.game().scene().Add("contoh");
  auto& contoh = object.Add<SaveContoh>();
  // The label must be attached before the first frame, which fills it from the preferences.
  contoh.Teks = object.Add<Label>("", TextStyle{});
  play.Frame();
  // Set after the first frame, since the read at the start would overwrite it. The stored 7 was
  // read as true and comes back as 1.
  contoh.IntData = 5;
  play.Frame();
  EXPECT_EQ(play.Text("contoh"), "halo");
  EXPECT_EQ(play.Int("BoolData"), 1);
  EXPECT_EQ(play.Int("IntData"), 5);
}

}  // namespace
