#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace bench {

// Rooms full of clients that each send a call every frame.
struct Crowd {
  size_t rooms = 100;
  size_t roomSize = 4;
  int callsPerSecond = 60;
  std::chrono::seconds duration{5};
};

struct RelayFigures {
  long lost;
  double p99Milliseconds;  // from one client's sending to another's receiving
  double cpuShare;         // of one core
};

double CpuSeconds(clockid_t clock);

// The first of the shipped settings, which the server serves by default.
const std::string& ServedApplication();

enum class Relay { RoomServer, Bare };

// `cpuClock` counts the processor time of whatever listens on the loopback port.
RelayFigures Play(const Crowd& crowd, Relay relay, uint16_t port, clockid_t cpuClock);

// Floods a server from other loopback addresses while a player on 127.0.0.1 connects.
void Floods();

}  // namespace bench
