/*
 * Exercises the profile panel: paying for a new name, the win rates, and choosing a photo from a
 * folder. Names follow two paths, since the player's own stored name is kept as typed while
 * PublicName and TidyName produce what others may see. Photos pass from the gallery through a
 * saved file to the panel, and the tests compare the picture on screen with that file. A temporary
 * folder holds both the save and the gallery, so results can be read back from disk.
 */
#include "engine/render/picture_view.h"
#include "engine/ui/input_field.h"
#include "game/common/player_name.h"
#include "support/picture_files.h"
#include "support/playtest.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using namespace support;

constexpr const char* kCode = "kode-rahasia";

// TempFolder must stay ahead of Playtest in the base list: bases are built in that order, and the
// Playtest arguments already call Path().
class Profile : public testing::Test, public TempFolder, public Playtest {
 protected:
  Profile()
      : Playtest({.dataFolder = Path(),
                  .picturesFolder = Path() / "gambar",
                  .settings = {.developerCode = kCode},
                  .patience = std::chrono::seconds(10)}) {}

  void Open() {
    OpenLobby();
    Tap("profil");
  }
  // The field is emptied first so that the typed text is the whole new name.
  void Rename(std::string name) {
    First("inputNama").Get<InputField>().text.clear();
    Tap("inputNama");
    Type(std::move(name));
    Tap("btnPerubahanNama");
  }
  // Opens the gallery and taps the entries in turn, with a pause before each and after the last so
  // the result can be read on return. An empty list only opens it.
  void Browse(std::initializer_list<std::string_view> taps) {
    Tap("buttonPilihFoto");
    for (const std::string_view each : taps) {
      Step(0.3);
      Tap(each);
    }
    Step(0.3);
  }
  // Empty while the panel has no photo to show.
  SharedPicture Photo() const { return First("imageDisplay").Get<PictureView>().picture(); }
};

// The first two names are refused with 0 coins, which proves that emptiness and length are checked
// before the price. A no-break space counts as blank. Each emoji counts as two, so eight of them
// and an x make 17, one over the limit. A refusal costs nothing and keeps the old name.
TEST_F(Profile, ARenameIsCheckedInOrderAndThenPaidFor) {
  const struct {
    const char* typed;
    int coins;
    const char* message;
  } kRefused[] = {
      {" \u00A0 ", 0, "Nama tidak boleh kosong!"},
      {"😀😀😀😀😀😀😀😀x", 0, "Nama maksimal 16 huruf!"},
      {"Budi", 4999, "Koin tidak cukup! Dibutuhkan 5000 koin."},
  };
  Open();
  for (const auto& [typed, coins, message] : kRefused) {
    prefs().SetInt("jumlahCoin", coins);
    Rename(typed);
    EXPECT_EQ(Text("isiPesan"), message);
    EXPECT_EQ(Int("jumlahCoin"), coins);
    EXPECT_EQ(Text("textNama"), "Player123");
  }

  prefs().SetInt("jumlahCoin", 5000);
  // Exactly 16 once the outer spaces are trimmed: 3 for the tag, 12 for six emoji and 1 for the x.
  // The tag stays as plain text.
  Rename(" <b>😀😀😀😀😀😀x ");
  EXPECT_EQ(Text("isiPesan"), "Nama berhasil diubah menjadi <b>😀😀😀😀😀😀x!");
  EXPECT_EQ(Text("textNama"), "<b>😀😀😀😀😀😀x");
  // A second reader on the same folder shows that both the name and the payment were saved at
  // once.
  const Preferences onDisk(Path(), log);
  EXPECT_EQ(onDisk.GetString("NamaPemain"), "<b>😀😀😀😀😀😀x");
  EXPECT_EQ(onDisk.GetInt("jumlahCoin", -1), 0);
}

// Tidying comes before the comparison with the code, so a trailing space does not let the code
// through. Invalid bytes become U+FFFD. The cut at 16 never splits an emoji: 15 digits and one
// emoji would make 17, so only the digits remain.
TEST_F(Profile, ThePublicNameIsTidyBoundedAndNeverTheDeveloperCode) {
  const std::pair<std::string, const char*> kNames[] = {
      {"Budi", "Budi"},
      {kCode, "Player123"},
      {std::string(kCode) + " ", "Player123"},
      {" \n", "Player123"},
      {"a\nb\xFF", "ab\uFFFD"},
      {"123456789012345😀", "123456789012345"},
      {std::string(100'000, 'x'), "xxxxxxxxxxxxxxxx"},
  };
  for (const auto& [stored, expected] : kNames) {
    prefs().SetString("NamaPemain", stored);
    EXPECT_EQ(PublicName(game()), expected);
  }
}

// Invisible characters are dropped before the ends are trimmed, so a mark between two leading
// spaces leaves none behind. Of an escape sequence only the control character goes. The variation
// selector after an emoji stays, as do inner spaces.
TEST(Names, FromOutsideAreShownWithoutControlOrFormatCharacters) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> kNames[] = {
      {"\u202Enimda", "nimda"},
      {"\uFEFFBudi\uFEFF", "Budi"},
      {"Bu\0di"s, "Budi"},
      {"Bu\u200Bdi\u2066\u00AD", "Budi"},
      {" \u200F Budi", "Budi"},
      {"Budi\U000E0041\U000E007F", "Budi"},
      {"\x1B[31mBudi\u0085", "[31mBudi"},
      {"Sé 😀\uFE0F 漢字", "Sé 😀\uFE0F 漢字"},
  };
  for (const auto& [name, shown] : kNames) EXPECT_EQ(TidyName(name), shown) << name;
}

TEST(Rename, ToTheDeveloperCodeIsNotLogged) {
  // Declared before the driver, whose log writes into it by reference.
  std::string logged;
  drive::Driver driver({.log = Log([&](LogLevel, std::string_view line) { logged += line; }),
                        .settings = {.developerCode = kCode}});
  driver.BecomeRegular();
  driver.prefs().SetInt("jumlahCoin", 5000);
  driver.Load("Lobby");
  driver.Tap("profil");
  driver.Tap("inputNama");
  driver.Type(kCode);
  driver.Tap("btnPerubahanNama");
  EXPECT_EQ(driver.prefs().GetString("NamaPemain"), kCode);
  // The log carries the public form of the name, although the preference holds the code.
  EXPECT_NE(logged.find("Nama pemain diperbarui: Player123"), std::string::npos);
  EXPECT_EQ(logged.find(kCode), std::string::npos);
}

// Fighter 7 has a record but is listed only once owned, and reopening the panel is enough to
// rebuild the list. A fighter without matches shows 50.0%. One win in 16 is 6.25%, which must
// round up to 6.3.
TEST_F(Profile, ShowsTheWinRateOfEachFighterOwnedWhenItOpens) {
  prefs().SetInt("MenangKarakter7", 1);
  prefs().SetInt("TotalMainKarakter7", 16);
  Open();
  EXPECT_EQ(Select("ProfileWrKarakter/objKarakter").size(), 1u);
  Tap("tutup");
  prefs().SetInt("KarakterTelahBeli7", 1);
  Tap("profil");
  const auto rates = Select("textWinrate");
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_EQ(rates[0]->Get<Label>().text, "Wr: 50.0%\nMatch: 0");
  EXPECT_EQ(rates[1]->Get<Label>().text, "Wr: 6.3%\nMatch: 16");
}

// The upper-case extension is accepted, while the text file and the dotted name stay out of the
// list, leaving the folder as the single entry. Walking in and out of folders picks nothing.
TEST_F(Profile, APhotoFromAFolderIsKeptAtTheWidgetsSizeAndShownAgainNextTime) {
  Write("gambar/libur/pantai.JPG", JpegOf(MarkedPicture(1600, 1200)));
  Write("gambar/catatan.txt", "");
  Write("gambar/.rahasia.png", "");
  Open();
  Browse({"libur", "btnNaik", "libur", "btnNaik"});
  EXPECT_EQ(First("panelGaleri/daftar").Children().size(), 1u);
  Tap("tutup");
  EXPECT_FALSE(Photo());

  Browse({"libur", "pantai.JPG"});
  const Picture kept = LoadPicture(Path() / "foto_profil.png", 1024).value();
  // A 1600 by 1200 source is stored as a 200 by 200 square.
  EXPECT_EQ(std::pair(kept.width, kept.height), std::pair(200, 200));
  Open();
  ASSERT_TRUE(Photo());
  EXPECT_EQ(Photo()->rgba, kept.rgba);
}

TEST_F(Profile, APickThatCannotBeReadOrWrittenLeavesTheOldPhoto) {
  const std::string old = PngOf(MarkedPicture(200, 200));
  Write("foto_profil.png", old);
  Write("gambar/rusak.png", old.substr(0, old.size() / 2));
  Write("gambar/baik.png", PngOf(MarkedPicture(3, 3)));
  // Puts a folder where the save needs to create a file of that name, which makes writing fail.
  Write("foto_profil.png.new/penghalang", "");
  Open();
  const SharedPicture before = Photo();
  Browse({"rusak.png"});
  EXPECT_EQ(Text("isiPesan"), "Gambar itu tidak bisa dibuka.");
  Browse({"baik.png"});
  EXPECT_EQ(Text("isiPesan"), "Foto gagal disimpan.");
  // Both failures must leave the picture in memory and the bytes on disk as they were.
  EXPECT_EQ(Photo(), before);
  EXPECT_EQ(Read("foto_profil.png"), old);

  Write("foto_profil.png", "bukan gambar");
  Open();
  EXPECT_FALSE(Photo());
  EXPECT_EQ(std::ranges::count(warnings, "Gagal memuat gambar dari file."), 1);
}

// Three-digit names keep the tiles in number order. All 200 tiles exist from the start, but at
// most 24 may hold a picture; scrolling to the end must release the first tile's picture and load
// the last one's.
TEST_F(Profile, TheGalleryHoldsOnlyThePicturesInView) {
  const std::string png = PngOf(MarkedPicture(4, 4));
  for (int i = 100; i < 300; ++i) Write(fmt::format("gambar/{}.png", i), png);
  Open();
  Browse({});
  const auto tiles = Select("ubinGambar");
  ASSERT_EQ(tiles.size(), 200u);
  const auto loaded = [](const Object* tile) {
    return !!tile->FindBeneath<PictureView>()->picture();
  };
  EXPECT_TRUE(loaded(tiles.front()));
  EXPECT_LE(std::ranges::count_if(tiles, loaded), 24);

  game().input().TurnWheel({640, 400}, -1000);
  Frame();
  LayOut();
  Step(0.1);
  EXPECT_FALSE(loaded(tiles.front()));
  EXPECT_TRUE(loaded(tiles.back()));
}

}  // namespace
}  // namespace game
