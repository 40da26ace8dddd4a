/*
 * Feeds LoadPicture files made in memory, whole, damaged or with a forged size, and checks the
 * picture or the refusal that comes back. Test pictures carry a red mark in one corner, so
 * Describe can tell from size and corners alone whether one was scaled or turned properly.
 */
#include "engine/pictures/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include "support/picture_files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace support;

class Pictures : public testing::Test, public TempFolder {
 protected:
  std::optional<Picture> Load(std::string_view bytes, int longestSide = 1024) const {
    return LoadPicture(Write("picture", bytes), longestSide);
  }
};

// Its size, and which corners are red.
std::string Describe(const std::optional<Picture>& picture) {
  if (!picture) return "nothing";
  std::string text = std::to_string(picture->width) + "x" + std::to_string(picture->height);
  for (const int y : {0, picture->height - 1}) {
    for (const int x : {0, picture->width - 1}) {
      // Half of full red is enough, which leaves room for the losses of JPEG and of scaling.
      if (picture->Row(y)[x * Picture::kChannels] < 128) continue;
      text += std::string(y ? " bottom" : " top") + (x ? " right" : " left");
    }
  }
  return text;
}

std::string BigEndian(uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// Width and height start at byte 16, after the 8-byte signature and the length and type of the
// header chunk. The checksum at 29 covers 17 bytes from 12 on, type and data, and must be redone,
// or the file would be refused as damaged rather than for its size.
std::string PngDeclaring(uint32_t width, uint32_t height) {
  std::string png = PngOf(MarkedPicture(8, 8));
  png.replace(16, 8, BigEndian(width) + BigEndian(height));
  return png.replace(29, 4, BigEndian(crc32(0, reinterpret_cast<Bytef*>(&png[12]), 17)));
}

TEST_F(Pictures, APngComesBackExactlyAndLargePicturesShrinkInProportion) {
  Picture picture = MarkedPicture(400, 300);
  // A pixel that is partly clear shows that alpha survives too.
  picture.rgba[3] = 77;
  EXPECT_EQ(Load(PngOf(picture)).value().rgba, picture.rgba);
  EXPECT_EQ(Describe(Load(PngOf(picture), 100)), "100x75 top left");
  EXPECT_EQ(Describe(Load(JpegOf(picture), 100)), "100x75 top left");
  // In proportion the height would be 1 / 30 of a pixel; it must not fall to 0.
  EXPECT_EQ(Load(PngOf(MarkedPicture(3000, 1)), 100).value().height, 1);
  // A phone's ordinary photo, saved as a PNG.
  EXPECT_EQ(Describe(Load(PngOf(MarkedPicture(4032, 3024)), 400)), "400x300 top left");
}

TEST_F(Pictures, APhotoIsTurnedTheWayTheCameraWasHeld) {
  const char* const kExpected[] = {"64x32 top left",     "64x32 top right",   "64x32 bottom right",
                                   "64x32 bottom left",  "32x64 top left",    "32x64 top right",
                                   "32x64 bottom right", "32x64 bottom left", "64x32 top left"};
  // Orientations 5 to 8 swap the sides. The ninth, 9, lies outside the standard's 1 to 8 and
  // leaves the picture as stored.
  for (int orientation = 1; const char* expected : kExpected) {
    EXPECT_EQ(Describe(Load(JpegOf(MarkedPicture(64, 32), orientation++))), expected);
  }
}

TEST_F(Pictures, RefusesWhatIsNotAWholePictureOfASaneSize) {
  const std::string png = PngOf(MarkedPicture(300, 300));
  const std::string jpeg = JpegOf(MarkedPicture(300, 300));
  std::string hugeJpeg = jpeg;
  // The size follows the marker, a 2-byte length and a byte of precision, hence 5; each side
  // becomes 0xF0F0, or 61680.
  hugeJpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
  // Proves that a forged header with the true size still loads, so the refusals below are due to
  // the sizes.
  ASSERT_TRUE(Load(PngDeclaring(8, 8)));

  // The 9000 by 100 picture has under a million pixels, so only its long side can rule it out.
  const std::pair<const char*, std::string> kFiles[] = {
      {"empty", ""},
      {"text", "<svg/>"},
      {"half a PNG", png.substr(0, png.size() / 2)},
      {"most of a JPEG", jpeg.substr(0, jpeg.size() - 200)},
      {"a JPEG that ends early", jpeg.substr(0, jpeg.size() - 200) + "\xFF\xD9"},
      {"a huge PNG", PngDeclaring(900'000, 900'000)},
      {"a PNG far larger than a phone's photo", PngDeclaring(7200, 7200)},
      {"a PNG longer than any screen", PngDeclaring(9000, 100)},
      {"a huge JPEG", hugeJpeg},
  };
  for (const auto& [what, bytes] : kFiles) EXPECT_FALSE(Load(bytes)) << what;

  // Opening a pipe that nobody writes to would normally block, so a loader that did not refuse it
  // would hang here.
  ASSERT_EQ(mkfifo((Path() / "pipe").c_str(), 0600), 0);
  for (const char* name : {"pipe", "missing", "."}) EXPECT_FALSE(LoadPicture(Path() / name, 64));
}

TEST_F(Pictures, ResizingAveragesWithoutTheColourOfClearPixels) {
  Picture pair(2, 1);
  pair.rgba = {255, 0, 0, 255, 0, 255, 0, 0};
  // Colours count by their alpha, so the clear green adds nothing; a plain average would give a
  // muddy 128, 128, 0. Alpha itself averages to 127.5 and rounds up.
  EXPECT_EQ(Resized(pair, 1, 1).rgba, (std::vector<uint8_t>{255, 0, 0, 128}));
  EXPECT_EQ(Describe(Resized(MarkedPicture(2, 2), 30, 7)), "30x7 top left");
}

}  // namespace
}  // namespace engine
