/*
 * Checks how text becomes letters and where those letters land. ToLetters turns a string and its
 * style into letters, applying tags when rich is set, and LayOutText then places those same
 * letters inside an area.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace {

using namespace engine;

std::string Shown(const std::vector<Letter>& letters) {
  std::u32string text;
  for (const Letter& letter : letters) text += letter.character;
  return EncodeUtf8(text);
}

TEST(RichText, DropsTagsEvenUnopenedOnesAndKeepsWhatOnlyLooksLikeOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=red>Coba lagi!</size></color>", "Coba lagi!"},
      {"</color></color>a<size=40>b", "ab"},
      {"1 < 2 <b> <color=nope> <size=", "1 < 2 <b> <color=nope> <size="},
      {"rusak \xff\xc3", "rusak \uFFFD\uFFFD"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(ToLetters(text, {.rich = true})), shown);

  // The letters are a, b and c: b has both the red and the size 40, and c, after both closing
  // tags, is back to the default colour.
  const auto letters =
      ToLetters("<color=red>a<size=40>b</size></color>c", {.size = 20, .rich = true});
  EXPECT_EQ(letters[1].color, (Color{1, 0, 0}));
  EXPECT_EQ(letters[1].size, 40);
  EXPECT_EQ(letters[2].color, kWhite);
  EXPECT_EQ(Shown(ToLetters("<color=red>nama", {})), "<color=red>nama");
}

TEST(TextLayout, TextNeverLeavesItsArea) {
  const Rect area{{0, 0}, {200, 60}};
  for (const bool wrap : {false, true}) {
    for (const std::string& text :
         {std::string("dua kata yang cukup panjang"), std::string(5000, 'W')}) {
      const TextStyle style{.size = 24, .wrap = wrap};
      std::vector<Letter> letters = ToLetters(text, style);
      // A fixed 0.5 for any pair of characters keeps the result independent of a real font.
      LayOutText(letters, style, area, [](char32_t, char32_t) { return 0.5f; });
      // The short text has 27 characters, so at most one may be dropped, and an emptied vector
      // cannot pass.
      EXPECT_GE(letters.size(), 26u);
      for (const Letter& letter : letters) {
        ASSERT_TRUE(area.Grown(1).Contains(letter.at + Vec2{letter.size / 2, 0})) << wrap;
      }
    }
  }
}

}  // namespace
