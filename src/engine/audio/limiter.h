#pragma once

#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// Keeps the mixed sound under a ceiling, however many voices add up. It looks a few samples
// ahead, so that the gain is already down when a peak arrives, and lets it back up slowly after.
// The sound comes out `lookahead` frames late.
class Limiter {
 public:
  struct Setup {
    int channels = 2;
    float ceiling = 0.89f;
    // Applied before the ceiling: the voices are mixed quietly to leave room, and made up for here.
    float gain = 1;
    int lookahead = 64;
    // Frames for the gain to come back most of the way up.
    int release = 4000;
  };

  explicit Limiter(Setup setup);

  // In place, on interleaved frames.
  void Process(std::span<float> samples);

 private:
  Setup setup_;
  float releaseStep_;
  // The frames waiting to go out, and the gain that each one needs.
  std::vector<float> delayed_;
  std::vector<float> needs_;
  size_t next_ = 0;
  // The smallest need ahead, as (frame number, need), increasing in need.
  std::deque<std::pair<long long, float>> lowest_;
  // The last `lookahead` of those smallest needs, and their sum.
  std::vector<float> ramp_;
  double rampSum_;
  long long frame_ = 0;
  float gain_ = 1;
};

}  // namespace engine
