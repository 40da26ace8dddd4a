#pragma once

#include <cstdint>
#include <ctime>
#include <thread>

struct _ENetHost;

namespace bench {

// The least a room server could do, as a yardstick: in batches of 2 ms it passes every packet,
// unread, to the other peers of the sender's group. Peers are grouped as they connect.
class BareRelay {
 public:
  BareRelay(size_t groups, size_t groupSize);
  ~BareRelay();

  uint16_t Port() const;
  clockid_t CpuClock();

 private:
  void RelayBatch();

  size_t groupSize_;
  _ENetHost* host_;
  std::jthread thread_;
};

}  // namespace bench
