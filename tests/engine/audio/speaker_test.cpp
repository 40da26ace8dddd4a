/*
 * Builds tiny Ogg files by hand and checks what a Speaker makes of them, with a sound device and
 * without one. The fixture writes one complete file and one cut short; each test then picks a
 * driver through the environment before it opens the speaker.
 */
#include "engine/audio/speaker.h"

#include <gmock/gmock.h>

#include "engine/core/fatal.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The sample count goes out lowest byte first. A single size byte describes the body, which must
// therefore stay under 255 bytes.
std::string OggPage(char flags, uint64_t samples, const std::string& body) {
  std::string page = "OggS\0"s + flags;
  for (int i = 0; i < 8; ++i) page += static_cast<char>(samples >> (8 * i));
  return page + std::string(12, '\0') + '\1' + static_cast<char>(body.size()) + body;
}

class SpeakerTest : public testing::Test, protected support::CapturedLog {
 protected:
  SpeakerTest() {
    // The bytes 40 1F, lowest first, are 0x1F40, or 8000.
    const std::string at8000Hz = "\1vorbis\0\0\0\0\1\x40\x1f\0\0"s + std::string(14, '\0');
    // The body repeats the page mark, which a search for the last page must not mistake for one.
    const std::string start = OggPage(2, 0, at8000Hz) + OggPage(0, 4000, "OggS in the data");
    // The last page ends at sample 12000, and 12000 / 8000 gives the 1.5 seconds expected below.
    assets.Write("sounds/sfx/gong.ogg", start + OggPage(4, 12000, "end"));
    assets.Write("sounds/cut.ogg", start);
  }
  // Keeps the chosen driver from leaking into later tests of the same process.
  ~SpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

  std::unique_ptr<Speaker> OpenWith(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return OpenSpeaker(assets.Path(), log);
  }

  support::TempFolder assets;
};

TEST_F(SpeakerTest, KnowsLengthsAndNamesBadFilesWithOrWithoutADevice) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    const auto speaker = OpenWith(driver);
    EXPECT_FLOAT_EQ(speaker->Length("sfx/gong"), 1.5f);
    EXPECT_THAT([&] { speaker->Play("gone"); }, ThrowsMessage<Fatal>(HasSubstr("gone.ogg")));
    EXPECT_THAT([&] { speaker->PlayMusic("cut"); }, ThrowsMessage<Fatal>(HasSubstr("cut.ogg")));
  }
  EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("No sound device")));
}

TEST_F(SpeakerTest, ASoundIsNotStackedButCanBeRestarted) {
  const auto speaker = OpenWith("dummy");
  int started = 0;
  for (int i = 0; i < 1000; ++i) started += speaker->Play("sfx/gong") != 0;
  EXPECT_THAT(started, testing::AllOf(testing::Gt(0), testing::Lt(100)));
  speaker->Stop(started);
  EXPECT_NE(speaker->Play("sfx/gong"), 0);
}

}  // namespace
}  // namespace engine
