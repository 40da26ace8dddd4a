#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "game/common/scene_names.h"
#include "game/duel/player.h"
#include "game/fighter/fighter_ultimate.h"
#include "support/playtest.h"
#include "support/temp_folder.h"

namespace whole_game {
namespace {

using namespace game;

constexpr double kRate = 44100;
constexpr int kChannels = 2;

// Where each scene's sound starts in the recording, in frames.
struct Recording {
  std::vector<float> samples;
  std::vector<size_t> starts;

  // Decibels of a scene's mean power, over the 400 ms spans where anything is heard at all.
  double Loudness(size_t scene) const {
    constexpr double kSilence = 1e-6;
    const size_t span = static_cast<size_t>(0.4 * kRate) * kChannels;
    const size_t to = scene + 1 < starts.size() ? starts[scene + 1] * kChannels : samples.size();
    double heard = 0;
    int spans = 0;
    for (size_t from = starts[scene] * kChannels; from + span <= to; from += span) {
      double power = 0;
      for (size_t i = from; i < from + span; ++i) power += samples[i] * samples[i];
      if ((power /= span) < kSilence) continue;
      heard += power;
      ++spans;
    }
    return 10 * std::log10(spans ? heard / spans : kSilence);
  }
};

// The real game on the disk driver, which writes what the device would play into a file, at
// the device's pace. The scenes are played by the wall clock, so that they keep pace with it.
class Heard : public testing::Test {
 protected:
  Heard() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
  }
  ~Heard() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  size_t FramesWritten() const {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(file_, missing);
    return missing ? 0 : bytes / (sizeof(float) * kChannels);
  }

  Recording Read() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(file_) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    return {std::move(samples), {}};
  }

  support::TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "mix.raw";
};

// A minute of sound: the title film, the lobby, and a duel where every skill and the ultimate
// are pressed as soon as they light up, blows and all.
TEST_F(Heard, TheMixNeverReachesFullScaleAndTheScenesAreAlike) {
  std::vector<size_t> starts;
  {
    support::Playtest play(app::Launch{.heard = true});
    starts.push_back(FramesWritten());
    play.Wait(4);
    starts.push_back(FramesWritten());
    play.OpenLobby();
    play.Wait(10);
    starts.push_back(FramesWritten());
    play.Load(scenes::kDuel);
    for (int beat = 0; beat < 46 * 4; ++beat) {
      auto* ultimate = play.game().scene().Instance<PlayerUltimate>();
      if (ultimate && beat % 40 == 0) ultimate->TambahEnergy(ultimate->energyDiPerlukan);
      for (const char* button :
           {"btnSkillUltimate", "btnOnS1", "btnOnS2", "btnOnS3", "btnOnPukul"}) {
        if (!play.Shows(button) || !play.IsLit(button)) continue;
        try {
          play.Tap(button);
          break;
        } catch (const drive::Refused&) {
          // Under the ultimate's panel, say.
        }
      }
      play.Wait(0.25);
    }
  }
  Recording heard = Read();
  heard.starts = starts;
  ASSERT_GT(heard.samples.size(), 55 * kRate * kChannels);

  const auto loudest = std::ranges::max(heard.samples, {}, [](float s) { return std::abs(s); });
  EXPECT_LT(std::abs(loudest), 1);
  const double intro = heard.Loudness(0), lobby = heard.Loudness(1), duel = heard.Loudness(2);
  EXPECT_NEAR(intro, lobby, 3) << intro << " dB in the title film, " << lobby << " in the lobby";
  EXPECT_NEAR(duel, lobby, 3) << duel << " dB in a duel, " << lobby << " in the lobby";
  std::cout << "peak " << std::abs(loudest) << "; title " << intro << " dB, lobby " << lobby
            << " dB, duel " << duel << " dB\n";
}

}  // namespace
}  // namespace whole_game
