/*
 * Checks the three mission tabs, for fighters, ranks and links, from progress to payment. Records
 * are written to the preferences, opening the lobby turns them into completed missions, and the
 * tabs show a row for each mission. A claim pays out and stores a mark that blocks a second
 * payment. Rows are addressed by their position in the open tab, which differs from the stored
 * mission number on the rank tab.
 */
#include "engine/web/links.h"
#include "support/playtest.h"

namespace game {
namespace {

// The fixture is itself the playtest, so tests call Tap, Step and the rest directly.
class Missions : public testing::Test, public support::Playtest {
 protected:
  Missions() : Playtest({.settings = {.linkMisi = {"", "https://example.org/dua"}}}) {}

  // Loads the lobby afresh each time, so records set beforehand are taken into account.
  void Open(std::string_view tab) {
    OpenLobby();
    Tap("Misi");
    Tap(tab);
  }
  void SetRecord(int karakter, int wins, int matches) {
    prefs().SetInt(fmt::format("MenangKarakter{}", karakter), wins);
    prefs().SetInt(fmt::format("TotalMainKarakter{}", karakter), matches);
  }

  // Looks the button up again on each call; a row past the end throws instead of reading beyond
  // the list.
  Object& Claim(int row) const { return *Select("Button Klaim Hadiah").at(row); }
  std::string Status(int row) const {
    return Select("Text Status Misi").at(row)->Get<Label>().text;
  }
  std::string Goal(int row) const { return Select("Text Misi").at(row)->Get<Label>().text; }
};

// Each fighter has five rows, so row 15 is the first of fighter 3 and row 20 the first of fighter
// 4. Fighter 4 has 25 wins but 9 matches, below the 10 needed, so the row stays open and its shown
// wins are capped at 10/10.
TEST_F(Missions, AFighterMissionNeedsWinsAndMatchesAndPaysOnce) {
  prefs().SetInt("DiamondMerah", 1);
  SetRecord(3, 10, 12);
  SetRecord(4, 25, 9);
  Open("Misi Karakter");
  ASSERT_EQ(Select("objItemMisi").size(), 105u);
  EXPECT_EQ(Goal(16), "Gunakan karakter Haji Jambol dan menangkan pertandingan 20 kali.");
  EXPECT_EQ(Status(15), "Misi selesai! Klaim hadiah.");
  EXPECT_EQ(Status(16), "Progres - Menang: 10/20");
  EXPECT_EQ(Status(20), "Progres - Menang: 10/10");

  Tap(Claim(15));
  EXPECT_EQ(Text("txtInfo"), "Misi 16: Kamu mendapat 5 Diamond Merah!");
  Tap("tutup");
  // Row 15 is already paid and the other two are unfinished, so the balance stays at 1 + 5 = 6.
  for (const int row : {15, 16, 20}) Tap(Claim(row));
  EXPECT_EQ(Int("DiamondMerah"), 6);
  EXPECT_EQ(Status(15), "Hadiah sudah diklaim.");
}

// Merely opening the lobby with 10 wins records the completion; the later drop to 8 cannot undo
// it.
TEST_F(Missions, ACompletionOutlastsLaterLosses) {
  SetRecord(0, 10, 10);
  OpenLobby();
  SetRecord(0, 8, 11);
  Open("Misi Karakter");
  EXPECT_EQ(Status(0), "Misi selesai! Klaim hadiah.");
}

// Each rank spans five points, so 6 points just reach row 1 and leave row 2 open.
TEST_F(Missions, RankMissionsPayCoinsAndLeaveFighterMissionsAlone) {
  prefs().SetInt("Pangkat", 6);
  Open("Misi Pangkat");
  ASSERT_EQ(Select("objItemMisi").size(), 25u);
  EXPECT_EQ(Goal(6), "Capai pangkat Corporal IV.");
  EXPECT_EQ(Status(0), "Misi selesai!");
  EXPECT_EQ(Status(2), "Belum tercapai.");
  EXPECT_EQ(Claim(24).FindChild("Text Hadiah")->Get<Label>().text, "+14500");

  Tap(Claim(1));
  EXPECT_EQ(Text("txtInfo"), "Selamat! Kamu mendapatkan 3000 Coin.");
  EXPECT_EQ(Int("jumlahCoin"), 3000);
  // Rank missions are numbered after the 105 fighter missions: row 1 is 105 + 1 = 106. That keeps
  // this claim apart from fighter mission 1.
  EXPECT_EQ(Int("Misi_106_Diklaim"), 1);

  Open("Misi Karakter");
  EXPECT_EQ(Status(0), "Progres - Menang: 0/10");
  EXPECT_EQ(Status(1), "Progres - Menang: 0/20");
}

// The mission is complete, so a drag mistaken for a tap would pay and be noticed.
TEST_F(Missions, ADragThatBeginsOnAClaimButtonOnlyScrolls) {
  SetRecord(0, 10, 10);
  Open("Misi Karakter");
  Step(0.3);
  const Vec2 start = ScreenPoint("Button Klaim Hadiah");
  Drag(start, start - Vec2{0, 60});
  EXPECT_EQ(Int("Misi_0_Diklaim"), 0);
  EXPECT_LT(ScreenPoint("Button Klaim Hadiah").y, start.y);
}

TEST_F(Missions, ALinkMissionIsDoneThreeSecondsAfterItsPageOpensAndPaysOnce) {
  Open("Misi Medsos");
  Tap(*Select("btnMisi").at(1));
  Step(2.8);
  // Opens the page again but must not restart the wait: the 0.3 seconds below bring the total to
  // 3.1 since the first tap.
  Tap(*Select("btnMisi").at(1));
  EXPECT_EQ(Status(1), "Klik untuk menyelesaikan");
  EXPECT_EQ(static_cast<RecordingLinkOpener&>(game().Use<LinkOpener>()).Opened(),
            std::vector<std::string>(2, "https://example.org/dua"));
  Step(0.3);
  Tap("Klaim Hadiah");
  EXPECT_TRUE(Shows("Selamat! Anda telah menyelesaikan misi dan mendapatkan 4300 koin!"));

  // Lets three seconds pass after the second opening too, which must not make the mission payable
  // again.
  Step(3);
  Open("Misi Medsos");
  Tap("Hadiah Diklaim ✅");
  EXPECT_EQ(Int("jumlahCoin"), 4300);
  EXPECT_EQ(Status(0), "Klik untuk menyelesaikan");
}

}  // namespace
}  // namespace game
