/*
 * Follows prison coins from the floor to the purse and on into the weapon skin shop. Coins drop as
 * Pruwik loses health, are swept or tapped, fly for a while and only then raise the stored
 * "PenjaraCoins", which purchases lower. The tests set that stored number directly to stand right
 * at a price, and time purchases and exits to fall while coins are still in flight.
 */
#include "cell.h"
#include "support/temp_folder.h"

namespace game {
namespace {

std::string GunSprite(const Cell& cell) { return cell.First("targetSprite").Get<Image>().sprite; }

TEST(PenjaraCoins, EachSweptCoinCountsOnceEvenWhenTappedToo) {
  Cell cell;
  cell.DropCoins(60);
  // Coins lying on the floor are worth nothing until gathered.
  EXPECT_EQ(cell.Int("PenjaraCoins"), 0);
  const Vec2 home = cell.First("SapuCoin").Position();
  cell.Hold(home);
  // The finger jumps from one end of the floor to the other, so the scoop has to take the coins
  // lying between the two points as well.
  for (const float x : {14.f, -14.f}) {
    cell.Hold({x, -5.3f});
    cell.Step(0.05);
  }
  cell.Lift();
  // Taps a coin that the sweep has already set flying; if it were paid twice the total would be
  // 61.
  cell.Poke(cell.First("prefabCoin").Position());
  cell.Step(1);
  EXPECT_EQ(cell.Int("PenjaraCoins"), 60);
  EXPECT_EQ(cell.Text("textjumlahcoin"), "60");
  EXPECT_EQ(cell.First("SapuCoin").Position(), home);
  EXPECT_EQ(cell.First("SapuCoin").tag(), "Untagged");
}

TEST(PenjaraCoins, ACoinArrivingAroundAPurchaseIsKeptAndUndoesNothing) {
  // The coin takes some twenty frames; one of these purchases shares its last.
  for (int frames = 0; frames < 30; ++frames) {
    Cell cell;
    // Exactly the price, so whatever the order, 380 + 1 - 380 leaves 1. A purchase that overwrote
    // the coin would leave 0, and a coin that restored an old total would leave more.
    cell.prefs().SetInt("PenjaraCoins", 380);
    cell.DropCoins(1);
    cell.Tap("bukaSkin");
    cell.Tap("prefabCoin");
    cell.Step(frames * Cell::kFrameTime);
    cell.Tap("Beli (380)");
    cell.Step(1);
    ASSERT_EQ(cell.Int("PenjaraCoins"), 1) << frames;
    ASSERT_EQ(cell.Int("skin_Pistol_1_terbeli"), 1);
  }
}

TEST(PenjaraCoins, CoinsStillFlyingWhenThePlayerLeavesAreKept) {
  // `approach` brings the way out onto the screen and `leave` takes it, so that the test can check
  // in between that coins are still flying.
  struct Exit {
    const char* name;
    bool beatPruwikFirst;
    std::function<void(Cell&)> approach, leave;
  };
  const auto nothing = [](Cell&) {};
  const std::vector<Exit> exits{
      {"Keluar", false, [](Cell& cell) { cell.Tap("keluar"); },
       [](Cell& cell) { cell.Tap("panelKeluar/ButtonPindahScene"); }},
      {"the win panel", true,
       [](Cell& cell) {
         // A failed ASSERT in a lambda leaves only the lambda; the test itself goes on.
         ASSERT_TRUE(cell.StepUntil([&] { return cell.Shows("objpanelWin"); }, 0.3));
       },
       [](Cell& cell) { cell.Tap("objpanelWin/ButtonPindahScene"); }},
      {"quitting", false, nothing, [](Cell& cell) { cell.game().Quit(); }},
  };
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.name);
    Cell cell;
    if (exit.beatPruwikFirst) {
      // The coins below are tapped after the scoop is put away, just before the win panel.
      cell.health().jumlahDarah = 1;
      cell.Poke(cell.pruwik().Position());
      cell.Step(4.6);
    }
    // The killing blow may already have brought in coins, so the purse is compared with this
    // moment and not with zero.
    const int before = cell.Int("PenjaraCoins");
    for (int i = 0; i < 3; ++i) cell.health().KuranginDarah(1);
    cell.Step(0.2);
    const auto coins = cell.Select("prefabCoin");
    for (const Object* coin : coins) cell.Poke(coin->Position());
    const int tapped = static_cast<int>(coins.size());
    exit.approach(cell);
    // If every coin had landed already, leaving would have nothing to rescue and the next check
    // would pass for the wrong reason.
    ASSERT_LT(cell.Int("PenjaraCoins"), before + tapped) << "some are still on their way";
    exit.leave(cell);
    EXPECT_EQ(cell.Int("PenjaraCoins"), before + tapped);
    // Gives a coin that was paid on leaving the time to land and be paid again.
    cell.Step(1);
    EXPECT_EQ(cell.Int("PenjaraCoins"), before + tapped) << "and only once";
  }
}

TEST(SkinSenjata, IsBoughtWornSwappedAndKeptOverARestart) {
  // Declared before the cells so that it outlives them. The inner block ends the first game before
  // the second opens the same folder, which makes the restart.
  const support::TempFolder folder;
  {
    Cell cell({.dataFolder = folder.Path()});
    // One short of the price: the purchase is refused and nothing is stored, so reading the key
    // gives back the fallback of -1.
    cell.prefs().SetInt("PenjaraCoins", 394);
    cell.Tap("buttons/Laser");
    cell.Tap("bukaSkin");
    cell.Tap("refresh/Laser");
    cell.Tap("Beli (395)");
    EXPECT_EQ(cell.Text("textIsiPesan"), "Koin tidak cukup!");
    EXPECT_EQ(cell.Int("skin_Laser_aktif", -1), -1);

    cell.prefs().SetInt("PenjaraCoins", 395);
    cell.Tap("Beli (395)");
    EXPECT_EQ(cell.Text("textIsiPesan"), "Skin berhasil dibeli!");
    // Two taps wear two looks in turn. The last one, laser-2, is what the restarted game must
    // show.
    for (const char* worn : {"prison/toys/laser-0", "prison/toys/laser-2"}) {
      cell.Tap("Gunakan");
      EXPECT_EQ(cell.Text("textIsiPesan"), "Skin berhasil dipakai!");
      EXPECT_EQ(GunSprite(cell), worn);
    }
    EXPECT_EQ(cell.Int("PenjaraCoins"), 0);
    EXPECT_EQ(cell.Damage(), 0) << "taps on the shop do not reach Pruwik behind it";
  }
  Cell cell({.dataFolder = folder.Path()});
  cell.Tap("buttons/Laser");
  EXPECT_EQ(GunSprite(cell), "prison/toys/laser-2");
}

TEST(SkinSenjata, AWildStoredSkinLeavesTheDefaultLook) {
  // One index below the range and one above it. Comparing the whole list of warnings also shows
  // that the warning comes just once.
  for (const int stored : {-1, 4}) {
    Cell cell;
    cell.prefs().SetInt("skin_Pistol_aktif", stored);
    cell.Tap("buttons/Pistol");
    EXPECT_EQ(GunSprite(cell), "prison/toys/pistol-0");
    EXPECT_EQ(cell.warnings,
              std::vector<std::string>{"Skin index tidak valid untuk senjata Pistol!"});
  }
}

}  // namespace
}  // namespace game
