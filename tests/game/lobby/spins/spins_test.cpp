/*
 * Drives the lobby's spin machine through its buttons in a simulated game and checks what a spin
 * changes: the red diamonds, the ownership keys in the preferences, the reels and the result text.
 * The tests arrange the preferences first, open the lobby on one of the two tabs, press, let game
 * time pass and compare.
 */
#include <set>

#include "content/figure/figure.h"
#include "game/common/keys.h"
#include "game/common/roster.h"
#include "game/lobby/spins/mesin_spin.h"
#include "support/playtest.h"
#include "support/temp_folder.h"

namespace game {
namespace {

constexpr const char* kEmojiWin = "<color=yellow>Selamat! Kamu menang!</size></color>";
constexpr const char* kLoss = "<color=red>Coba lagi!</size></color>";
constexpr int kEmojiCount = 50;

class Spins : public testing::Test, public support::TempFolder, public support::Playtest {
 protected:
  // The folder is an earlier base than the game, so it is constructed first and Path() is ready
  // here; it also outlives the game on destruction.
  Spins() : Playtest({.dataFolder = Path()}) {}

  void Open(std::string_view tab) {
    OpenLobby();
    Tap("Spin");
    Tap(tab);
  }
  void Spin() {
    Tap("tombolSpin");
    // Just longer than a whole spin: the reel-by-reel test finds the button still dark after 19.8
    // s and lit again at 20.1 s.
    Step(20.1);
  }
  void OwnEmojiExcept(const std::set<int>& missing) {
    // Writes all fifty keys, the missing ones as false, so an emoji won by an earlier spin can be
    // made missing again.
    for (int i = 0; i < kEmojiCount; ++i) keys::Emoji(i).Write(prefs(), !missing.contains(i));
  }
  std::vector<std::string> Reels() const {
    std::vector<std::string> sprites;
    for (const Object* reel : Select("slotImages")) sprites.push_back(reel->Get<Image>().sprite);
    return sprites;
  }
};

TEST_F(Spins, ANewPlayerAffordsThreeEmojiSpinsAndNoSkinSpin) {
  constexpr const char* kBroke = "<color=red>Maaf, diamond merah kamu habis!</color>";
  Open("Spin Skin");
  Tap("tombolSpin");
  EXPECT_EQ(Text("hasilTMP"), kBroke);
  Tap("Spin Emoji");
  // Three diamonds at one a spin leave 2, 1 and 0, so the fourth press is the one refused.
  for (const char* left : {"2", "1", "0"}) {
    Spin();
    EXPECT_EQ(Text("JumlahDiamondMerah"), left);
  }
  Tap("tombolSpin");
  EXPECT_EQ(Text("hasilTMP"), kBroke);
}

TEST_F(Spins, TheLastEmojiIsSavedWithItsCostAtThePressAndRevealedReelByReel) {
  OwnEmojiExcept({17});
  Open("Spin Emoji");
  Tap("tuas");
  // A second reader of the same folder sees what is on disk rather than the running game's values.
  // No time has passed since the tap, so cost and prize must both have been saved by the press
  // itself.
  const Preferences onDisk(Path(), log);
  EXPECT_EQ(onDisk.GetInt("DiamondMerah"), 2);
  EXPECT_EQ(onDisk.GetInt("emoji_17"), 1);

  Step(13);
  std::string rolling;
  for (const Object* reel : Select("slotImages")) {
    rolling += reel->FindAbove<Animator>()->GetBool("putar") ? '|' : '.';
  }
  EXPECT_EQ(rolling, "..|||");
  // A pull while the reels still roll must not charge again: the diamonds are still 2 at the end.
  Tap("tuas");
  Step(6.8);
  EXPECT_FALSE(IsLit("tombolSpin"));
  EXPECT_EQ(Text("hasilTMP"), "");

  Step(0.3);
  EXPECT_TRUE(IsLit("tombolSpin"));
  EXPECT_EQ(Text("hasilTMP"), kEmojiWin);
  EXPECT_EQ(Reels(), std::vector<std::string>(5, "emoji/17"));
  EXPECT_EQ(Int("DiamondMerah"), 2);
}

TEST_F(Spins, EmojiSpinsWinWhatIsMissingOrMissNarrowly) {
  constexpr int kSpins = 40;
  prefs().SetInt("DiamondMerah", kSpins);
  Open("Spin Emoji");
  // Quick spins, to be done before the timed ad comes up.
  auto& machine = First("EventKeberuntunganSpinEmoji").Get<MesinSpin>();
  machine.totalSpinDuration = machine.delayAntarSlotStop = 0.1f;
  int wins = 0;
  for (int spin = 0; spin < kSpins; ++spin) {
    // Restored before each spin, so that earlier wins do not change what is left to win, and a key
    // reads 1 below only if this very spin won it.
    OwnEmojiExcept({3, 4});
    Tap("tombolSpin");
    Step(1);
    const auto reels = Reels();
    const bool won = reels[4] == reels[0];
    wins += won;
    // The first three reels agree even on a miss, so the fifth is what tells a win from a loss.
    EXPECT_TRUE(reels[1] == reels[0] && reels[2] == reels[0]);
    EXPECT_EQ(Text("hasilTMP"), won ? kEmojiWin : kLoss);
    EXPECT_EQ(Int("emoji_3"), won && reels[0] == "emoji/3");
    EXPECT_EQ(Int("emoji_4"), won && reels[0] == "emoji/4");
  }
  // Fifteen are to be expected.
  EXPECT_GE(wins, 6);
  // The outcome is random, so the bounds lie nine to either side of the expected 15 of 40.
  EXPECT_LE(wins, 24);
}

TEST_F(Spins, TheLastSkinIsWonButNotWornAndTheMachineRunsOnWithNoneLeft) {
  for (int k = 0; k < kRosterSize; ++k) {
    for (int s = 0; s < content::kSkinsPerFighter; ++s) keys::BeliSkin(k, s).Write(prefs(), 1);
  }
  prefs().SetInt("BeliSkin_12_1", 0);
  // Enough for exactly two skin spins: the one that wins the last skin and the one with nothing
  // left to win.
  prefs().SetInt("DiamondMerah", 10);
  Open("Spin Skin");
  Spin();
  EXPECT_EQ(Text("hasilTMP"), "<color=yellow>Selamat! Kamu mendapatkan skin baru!</size></color>");
  EXPECT_EQ(Reels(), std::vector(5, content::FighterSheet(12, 1) + "/portrait"));
  EXPECT_EQ(Int("BeliSkin_12_1"), 1);
  // The -1 is the fallback for an absent key, so winning a skin has written no choice of what to
  // wear.
  EXPECT_EQ(Int("SkinAktif_12", -1), -1);

  Spin();
  EXPECT_EQ(Int("DiamondMerah"), 0);
  EXPECT_NE(Text("hasilTMP"), "");
}

}  // namespace
}  // namespace game
