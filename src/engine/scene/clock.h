#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Time is counted in whole ticks, so that sixty frames make exactly one second and no wait drifts.
using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 30000;
inline constexpr float kPhysicsStep = 0.02f;

inline Ticks ToTicks(double seconds) { return std::llround(seconds * kTicksPerSecond); }
constexpr double ToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

class Clock {
 public:
  // Game time runs at this rate; 0 pauses the fight. A scene load puts it back to 1.
  float timeScale = 1;

  void Advance(double seconds) {
    // After a stall the game slows down instead of leaping.
    constexpr double kLongestFrame = 0.1;
    delta_ = ToTicks(std::min(seconds, kLongestFrame) * timeScale);
    realDelta_ = ToTicks(seconds);
    now_ += delta_;
    realNow_ += realDelta_;
    ++frame_;
  }

  // True, and one step further, while the physics is a whole step behind game time.
  bool TakePhysicsStep() {
    if (Unstepped() < ToTicks(kPhysicsStep)) return false;
    ++step_;
    return true;
  }

  // How far game time has run into the next physics step, from 0 to 1.
  float StepFraction() const { return static_cast<float>(ToSeconds(Unstepped())) / kPhysicsStep; }

  Ticks now() const { return now_; }
  Ticks realNow() const { return realNow_; }
  int64_t frame() const { return frame_; }
  int64_t step() const { return step_; }
  float FrameTime() const { return static_cast<float>(ToSeconds(delta_)); }
  float RealFrameTime() const { return static_cast<float>(ToSeconds(realDelta_)); }

 private:
  Ticks Unstepped() const { return now_ - step_ * ToTicks(kPhysicsStep); }

  Ticks now_ = 0;
  Ticks realNow_ = 0;
  Ticks delta_ = 0;
  Ticks realDelta_ = 0;
  int64_t frame_ = 0;
  int64_t step_ = 0;
};

}  // namespace engine
