/*
 * Checks the two match setups that need no web, Classic and Bantai, along with the Rank button
 * that shares the duel scene with Classic. A choice made in a panel is stored in the preferences
 * at once and shown in its label. The started scene is then checked for the mode or count that was
 * chosen.
 */
#include "support/playtest.h"

namespace game {
namespace {

using support::Playtest;

// Normal is the level shown at first, so the taps begin with another one; otherwise tapping Normal
// could pass without storing anything.
TEST(OfflineModes, ClassicOffersFourLevelsAndRankSwitchesItOffAgain) {
  Playtest play;
  play.OpenLobby();
  play.Tap("Classic");
  EXPECT_EQ(play.Text("textInfoKemampuan"), "Tingkat: Normal");
  for (const auto& [name, level] :
       {std::pair{"Cukup Sulit", 2}, {"Normal", 0}, {"Sulit", 1}, {"Dewa Pruwik", 3}}) {
    play.Tap(name);
    EXPECT_EQ(play.Int("kemampuanClassic", -1), level);
    EXPECT_EQ(play.Text("textInfoKemampuan"), fmt::format("Tingkat: {}", name));
  }
  play.Tap("Mulai");
  EXPECT_EQ(play.SceneName(), "Duel");
  EXPECT_EQ(play.Int("modeclassic"), 1);

  play.Tap("Keluar");
  play.Tap("Rank");
  EXPECT_EQ(play.SceneName(), "Duel");
  // The fallback of -1 proves that Rank wrote a 0 rather than removed the key.
  EXPECT_EQ(play.Int("modeclassic", -1), 0);
}

// Stored 7 is shown as level 3 and -2 as level 0. Each case gets its own playtest, so nothing
// carries over.
TEST(OfflineModes, AStoredLevelOutOfRangeShowsTheNearestName) {
  for (const auto& [stored, text] :
       {std::pair{7, "Tingkat: Dewa Pruwik"}, {-2, "Tingkat: Normal"}}) {
    Playtest play;
    play.prefs().SetInt("kemampuanClassic", stored);
    play.OpenLobby();
    play.Tap("Classic");
    EXPECT_EQ(play.Text("textInfoKemampuan"), text);
  }
}

TEST(OfflineModes, TheBantaiSliderChoosesOneToThirtyVillains) {
  Playtest play;
  // Text under a key that is read as a number must fall back to the usual 16.
  play.prefs().SetString("jumlahSpawnEnemy", "banyak");
  play.OpenLobby();
  play.Tap("Bantai");
  EXPECT_EQ(play.Text("txtJumlahSpawnEnemy"), "16");
  // Taken once, so both drags start from the same point although the first leaves the slider at 1.
  // Pulls of 600 either way must stop at the ends of the range.
  const Vec2 slider = play.ScreenPoint("pakaiSlider");
  for (const auto& [pull, count] : {std::pair{-600.f, 1}, {600.f, 30}}) {
    play.Drag(slider, slider + Vec2{pull, 0});
    EXPECT_EQ(play.Int("jumlahSpawnEnemy"), count);
    EXPECT_EQ(play.Text("txtJumlahSpawnEnemy"), std::to_string(count));
  }
  play.Tap("Mulai");
  play.Frame();
  // The goal is the 30 left by the last drag.
  EXPECT_EQ(play.Text("textJumlahKill"), "0/30");
}

}  // namespace
}  // namespace game
