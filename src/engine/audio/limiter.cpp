#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(Setup setup)
    : setup_(setup),
      releaseStep_(1 - std::exp(-1.f / static_cast<float>(std::max(setup.release, 1)))),
      delayed_(static_cast<size_t>(setup.lookahead * setup.channels)),
      needs_(static_cast<size_t>(setup.lookahead), 1),
      ramp_(static_cast<size_t>(setup.lookahead), 1),
      rampSum_(setup.lookahead) {}

// Each frame waits `lookahead` frames. The gain it leaves with is the mean of the smallest needs
// in `lookahead` windows of `lookahead + 1` frames, each of which holds the frame itself: so the
// mean is never above the frame's own need, and it falls in a straight ramp before a peak.
void Limiter::Process(std::span<float> samples) {
  const auto channels = static_cast<size_t>(setup_.channels);
  const auto ahead = static_cast<long long>(setup_.lookahead);
  for (size_t at = 0; at + channels <= samples.size(); at += channels) {
    float peak = 0;
    for (size_t c = 0; c < channels; ++c) {
      samples[at + c] *= setup_.gain;
      peak = std::max(peak, std::abs(samples[at + c]));
    }
    const float need = peak > setup_.ceiling ? setup_.ceiling / peak : 1;
    while (!lowest_.empty() && lowest_.back().second >= need) lowest_.pop_back();
    lowest_.emplace_back(frame_, need);
    while (lowest_.front().first < frame_ - ahead) lowest_.pop_front();

    const size_t slot = next_;
    next_ = (next_ + 1) % needs_.size();
    rampSum_ += lowest_.front().second - ramp_[slot];
    ramp_[slot] = lowest_.front().second;
    const float wanted = static_cast<float>(rampSum_ / static_cast<double>(ahead));
    gain_ = std::min(wanted, gain_ + (1 - gain_) * releaseStep_);
    // The mean is summed in doubles, but a frame's own need is the hard limit.
    gain_ = std::min(gain_, needs_[slot]);
    needs_[slot] = need;

    for (size_t c = 0; c < channels; ++c) {
      std::swap(samples[at + c], delayed_[slot * channels + c]);
      samples[at + c] *= gain_;
    }
    ++frame_;
  }
}

}  // namespace engine
