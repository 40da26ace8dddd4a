#include "engine/audio/limiter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

std::vector<float> Tone(int frames, float amplitude, int channels = 2) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) {
    const float value = amplitude * std::sin(2 * std::numbers::pi_v<float> * 440 * i / 44100.f);
    for (int c = 0; c < channels; ++c) samples.push_back(c == 0 ? value : -value);
  }
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(LimiterTest, KeepsAnySumUnderTheCeilingInAnyBlockSize) {
  // Quiet, then a sudden blast several times full scale, then quiet again.
  std::vector<float> sound = Tone(2000, 0.2f);
  const std::vector<float> blast = Tone(3000, 6);
  sound.insert(sound.end(), blast.begin(), blast.end());
  const std::vector<float> after = Tone(20000, 0.2f);
  sound.insert(sound.end(), after.begin(), after.end());
  for (const size_t block : {1, 7, 512, 4096}) {
    Limiter limiter({.ceiling = 0.9f, .lookahead = 64});
    std::vector<float> out = sound;
    for (size_t at = 0; at < out.size(); at += block * 2) {
      limiter.Process(std::span(out).subspan(at, std::min(block * 2, out.size() - at)));
    }
    EXPECT_LE(Peak(out), 0.9f) << block;
    // Late by the look-ahead, and left alone before the blast.
    EXPECT_FLOAT_EQ(out[2 * (64 + 100)], sound[2 * 100]);
    // Back to the quiet level once the blast is long gone.
    EXPECT_NEAR(Peak(std::span(out).last(4000)), 0.2f, 0.01f) << block;
  }
}

TEST(LimiterTest, AppliesItsGainAndDoesNotTouchWhatFits) {
  Limiter limiter({.channels = 1, .gain = 4, .lookahead = 8});
  std::vector<float> sound = Tone(500, 0.2f, 1);
  const std::vector<float> in = sound;
  limiter.Process(sound);
  for (size_t i = 8; i < sound.size(); ++i) EXPECT_FLOAT_EQ(sound[i], 4 * in[i - 8]);
}

TEST(LimiterTest, RampsDownBeforeAPeakInsteadOfCuttingIt) {
  Limiter limiter({.channels = 1, .ceiling = 0.5f, .lookahead = 32});
  std::vector<float> sound(200, 0.4f);
  sound[100] = 2;
  limiter.Process(sound);
  // The peak leaves at 132, at the ceiling, with the gain falling evenly before it.
  EXPECT_FLOAT_EQ(sound[132], 0.5f);
  for (int i = 101; i < 131; ++i) EXPECT_LE(sound[i + 1], sound[i] + 1e-6f) << i;
  EXPECT_GT(sound[116], 0.2f);
}

}  // namespace
}  // namespace engine
