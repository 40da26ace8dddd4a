#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <thread>

#include "support/udp_socket.h"

namespace support {

// What happens to each datagram, in each direction.
struct LinkQuality {
  std::chrono::milliseconds delay{0};
  double loss = 0;
  double damage = 0;  // the share that arrives with a few bytes changed
};

// A bad network on loopback. Any number of clients connect to `Port()` in place of the server's.
class LossyRelay {
 public:
  explicit LossyRelay(uint16_t serverPort, LinkQuality quality = {});

  uint16_t Port() const { return front_.Port(); }
  // From now on nothing gets through, as when a cable is pulled.
  void Cut() { cut_ = true; }

 private:
  struct Parcel {
    std::chrono::steady_clock::time_point due;
    const UdpSocket* via;
    uint16_t toPort;
    std::vector<uint8_t> bytes;
  };

  void Pump();
  void Carry(const UdpSocket& via, uint16_t toPort, std::vector<uint8_t> bytes);

  const uint16_t serverPort_;
  const LinkQuality quality_;
  std::atomic<bool> cut_ = false;
  std::mt19937 random_{1};
  UdpSocket front_;
  std::map<uint16_t, UdpSocket> backs_;  // one for each client, by its port
  std::deque<Parcel> underway_;
  std::jthread thread_;
};

}  // namespace support
