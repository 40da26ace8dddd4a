#pragma once

#include <functional>
#include <string_view>

#include "drive/driver.h"

namespace bench {

// One line: the name, the value, the unit.
void Report(std::string_view name, double value, std::string_view unit);

double Milliseconds(const std::function<void()>& work);
double PeakMegabytes();

// A game that logs nothing, whose player has the first fighter and has seen the tutorial.
drive::Driver RegularPlayer(app::Launch launch = {});
// Simulates and draws `frames` frames, calling `before` ahead of each.
double MedianFrameMilliseconds(drive::Driver& driver, int frames,
                               const std::function<void(int frame)>& before = {});

// The suites. Each runs in a process of its own, so that its memory is its own.
void Startup();
void Lobby();
void Balance();
void Match();
void Horde();
void Endurance();
void Prison();
void Rooms();
void Boards();
void Window();

}  // namespace bench
