/*
 * Visits the shops for fighters, skins, upgrades, emoji and pets as a buyer. Each test sets a
 * balance, opens a shop from its lobby card, taps and then compares the message, the remaining
 * balance and the stored ownership. Buying and putting into use are separate steps for fighters,
 * skins and pets, so tests check the state between them. Prices are tried at the exact balance or
 * just below it, and list rows are addressed by position.
 */
#include "content/figure/figure.h"
#include "game/common/roster.h"
#include "support/playtest.h"

namespace game {
namespace {

class Shops : public testing::Test, public support::Playtest {
 protected:
  // Replaces the diamond balance, with 0 unless told otherwise, and reloads the lobby before the
  // card is tapped.
  void Open(std::string_view card, int diamonds = 0) {
    prefs().SetInt("jumlahDiamond", diamonds);
    OpenLobby();
    Tap(card);
  }

  std::string PreviewSheet() const { return First("t4Spawn").FindBeneath<Rig>()->sheet; }
  Object& InRow(int row, std::string_view child) const {
    return *First("parentItem").Children().at(row)->FindChild(child);
  }
  // A row's price or status, and its button while it has one.
  std::string Row(int row) const {
    // An emoji for sale reads "22 Beli"; once owned its button is hidden and only "Dimiliki"
    // remains.
    const Object& button = InRow(row, "btnAksi");
    return InRow(row, "harga").Get<Label>().text +
           (button.IsActive() ? " " + button.FindBeneath<Label>()->text : "");
  }
};

// The tap to the left at the first fighter and the final one to the right at the last must both
// stay put, not wrap around.
TEST_F(Shops, TheCarouselShowsEveryFighterWithItsSkillsAndStopsAtBothEnds) {
  Open("Karakter");
  Tap("tutup");
  Tap("Karakter");
  EXPECT_EQ(Text("btnKarakter"), "Digunakan");
  Tap("btnGeserKiri");
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    EXPECT_EQ(Text("textNamaKarakter"), kRoster[karakter].name);
    EXPECT_EQ(PreviewSheet(), content::FighterSheet(karakter));
    EXPECT_TRUE(Text("textInfoS1").starts_with("Skill Y : "));
    EXPECT_TRUE(Text("textInfoS2").starts_with("Skill A : "));
    EXPECT_TRUE(Text("textInfoS3").starts_with("Skill B : "));
    Tap("btnGeserkanan");
  }
  EXPECT_EQ(Text("textNamaKarakter"), "Pak Holmer");
  EXPECT_TRUE(Text("textInfoS3").ends_with("60%"));
  // Each move has to remove the previous preview, or they would pile up here.
  EXPECT_EQ(First("t4Spawn").Children().size(), 1u);
}

// Each price is tried with one unit too little and then exactly. Two steps to the right reach
// fighters 1 and 2, and neither purchase changes the fighter in use until Gunakan is tapped.
TEST_F(Shops, AFighterIsPaidFromTheBalanceOfThatMomentAndThenPutInUse) {
  struct Payment {
    const char *button, *key;
    int price;
    const char *refusal, *receipt;
  };
  const Payment payments[] = {
      {"btnPakaiCoin", "jumlahCoin", 45000, "Koin tidak cukup!",
       "Karakter Firla berhasil dibeli dengan Coin!"},
      {"btnPakaiDiamond", "jumlahDiamond", 82, "Diamond tidak cukup!",
       "Karakter Pirsa berhasil dibeli dengan Diamond!"},
  };
  Open("Karakter");
  for (const Payment& payment : payments) {
    Tap("btnGeserkanan");
    for (const int balance : {payment.price - 1, payment.price}) {
      EXPECT_EQ(Text("btnKarakter"), "45000 Coin");
      Tap("btnKarakter");
      // Changed while the payment panel is already open, so the balance must be read when the
      // payment button is pressed.
      prefs().SetInt(payment.key, balance);
      Tap(payment.button);
      const bool enough = balance == payment.price;
      EXPECT_EQ(Text("isiPesan"), enough ? payment.receipt : payment.refusal);
      EXPECT_EQ(Int(payment.key), enough ? 0 : balance);
      EXPECT_FALSE(Shows("panelKonfirmasiPembayaran"));
    }
  }
  EXPECT_EQ(Int("KarakterAktif"), 0);
  Tap("Gunakan");
  EXPECT_EQ(Text("isiPesan"), "Karakter Pirsa sekarang digunakan!");
  EXPECT_EQ(Int("KarakterAktif"), 2);
  EXPECT_EQ(Text("namaJagoan"), "Pirsa");
}

// Stepping back from the default look wraps to the last skin, which costs more than 50. One more
// step back reaches skin 0 at 40, leaving 10. The first press buys, the second wears, and two
// steps forward pass skin 1 and return to the default look, stored as -1.
TEST_F(Shops, SkinsCycleAndAreWornOnlyOnceBoughtAndChosen) {
  Open("Karakter", 50);
  Tap("btnPrevSkin");
  EXPECT_EQ(PreviewSheet(), "fighters/boran-2");
  Tap("btnAksiSkin");
  EXPECT_EQ(Text("isiPesan"), "Diamond tidak cukup!");
  Tap("btnPrevSkin");
  EXPECT_EQ(Text("textHargaSkin"), "40 Diamond");
  Tap("btnAksiSkin");
  EXPECT_EQ(Text("textHargaSkin"), "Telah dibeli");
  EXPECT_EQ(Int("jumlahDiamond"), 10);
  EXPECT_EQ(Int("SkinAktif_0", -1), -1);
  Tap("btnAksiSkin");
  EXPECT_EQ(Int("SkinAktif_0", -1), 0);

  Tap("btnNextSkin");
  Tap("btnNextSkin");
  EXPECT_EQ(PreviewSheet(), "fighters/boran");
  Tap("Gunakan Default");
  EXPECT_EQ(Int("SkinAktif_0"), -1);
}

// Ten of the eleven presses buy a level, for 235 diamonds together; the last one meets the limit
// and costs nothing.
TEST_F(Shops, UpgradesGrowDearerUpToTheLastLevel) {
  Open("Upgrade");
  Tap("Firla/upgradebtnkarakter");
  EXPECT_EQ(Text("textPesan"), "Diamond tidak cukup untuk upgrade!");
  prefs().SetInt("jumlahDiamond", 300);
  for (int press = 0; press < 11; ++press) Tap("Firla/upgradebtnkarakter");
  EXPECT_EQ(Text("textPesan"), "Level maksimal tercapai!");
  EXPECT_EQ(Int("jumlahDiamond"), 300 - 235);
  EXPECT_EQ(Int("UpgradeKarakter_1"), 10);
  EXPECT_EQ(Text("Firla/infotingkatanTiapKarater"), "Tingkat: 10");
  EXPECT_EQ(First("Firla/imgtingkatan4").Get<Graphic>().fill, 1);
}

TEST_F(Shops, AnEmojiIsSoldOnceEvenWhenItWasWonDuringTheVisit) {
  Open("Emoji", 35);
  EXPECT_EQ(Row(19), "22 Beli");
  EXPECT_EQ(Row(49), "47 Beli");
  // Costs exactly the 35 available, so the next row must be refused.
  Tap(InRow(20, "btnAksi"));
  EXPECT_EQ(Row(20), "Dimiliki");
  EXPECT_EQ(Int("emoji_20"), 1);
  EXPECT_EQ(Int("jumlahDiamond"), 0);
  Tap(InRow(21, "btnAksi"));
  EXPECT_EQ(Text("txtPesan"), "Diamond tidak cukup!");

  Tap("tutup");
  // Granted behind the shop's back: opening it again has to read ownership afresh, without
  // reloading the lobby.
  prefs().SetInt("emoji_3", 1);
  Tap("Emoji");
  EXPECT_EQ(Row(3), "Dimiliki");
}

// The balance would cover a purchase, so a drag of 25 taken for a tap would show up in the
// diamonds.
TEST_F(Shops, DraggingAListFromAButtonScrollsAndBuysNothing) {
  Open("Emoji", 100);
  const Vec2 button = ScreenPoint("Beli");
  Drag(button, button - Vec2{0, 25});
  EXPECT_LT(ScreenPoint("Beli").y, button.y);
  EXPECT_EQ(Int("jumlahDiamond"), 100);
}

TEST_F(Shops, APetIsBoughtChosenDressedAndShownOnThePodium) {
  // 75 pays for the pet and 60 for one of its skins, so the balance ends at exactly 0.
  Open("Pet", 75 + 60);
  Tap(InRow(4, "btnAksi"));
  EXPECT_EQ(Row(4), "Dimiliki Pakai");
  EXPECT_FALSE(Shows("ButtonRefresh") || Shows("tempatPet"));
  Tap("Pakai");
  EXPECT_EQ(Row(4), "Dipakai Aktif");
  EXPECT_EQ(Int("Pet_Dipilih"), 4);

  // Switches the same list from pets to the looks of the chosen pet, with row 0 as its default
  // look.
  Tap("ButtonRefresh");
  EXPECT_EQ(Row(0), "Dipakai Aktif");
  EXPECT_EQ(Row(1), "50 Beli");
  // The first tap buys and the second puts on, since the row's button changes its meaning after
  // the purchase.
  Tap(InRow(2, "btnAksi"));
  Tap(InRow(2, "btnAksi"));
  EXPECT_EQ(Row(0), "Dimiliki Pakai");
  EXPECT_EQ(Int("Skin_Pet4"), 2);
  EXPECT_EQ(Int("jumlahDiamond"), 0);
  EXPECT_EQ(First("tempatPet/imageObjPet").Get<Image>().sprite, "pets/4-2");
}

// Values below the range count as the default skin and level 0, so the first upgrade costs 10.
// Values above it count as the last skin and the top level, so nothing is charged. A pet number
// outside the list puts no pet on the podium.
TEST_F(Shops, WildStoredValuesBreakNoShopAndEarnNothing) {
  for (const int wild : {INT_MIN, -7, 99, INT_MAX}) {
    for (const char* key : {"SkinAktif_0", "UpgradeKarakter_0", "Pet_Dipilih"}) {
      prefs().SetInt(key, wild);
    }
    Open("Karakter", 100);
    EXPECT_EQ(PreviewSheet(), wild < 0 ? "fighters/boran" : "fighters/boran-2");
    EXPECT_FALSE(Shows("tempatPet"));
    Tap("tutup");
    Tap("Upgrade");
    Tap("upgradebtnkarakter");
    EXPECT_EQ(Int("jumlahDiamond"), wild < 0 ? 90 : 100);
  }
}

}  // namespace
}  // namespace game
