#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "wire/allowance.h"

struct _ENetHost;

namespace wire {

// What one address may hold and how fast it may open connections. A carrier's NAT puts many
// phones behind one address, so these slow an address down rather than shut it out.
struct Admission {
  size_t perAddress = 128;       // connections held at once, finished or not
  size_t halfOpen = 16;          // connects that are not yet acknowledged
  double connectsPerSecond = 8;  // of which four seconds' worth may come at once
  // A connect that is not acknowledged in this time gives its place back.
  std::chrono::milliseconds handshake{5000};
};

// Keeps a listening host's connects within an `Admission`, before ENet gives them a peer.
class Doorman {
 public:
  explicit Doorman(Admission rules);

  // False when the datagram that ENet is about to read is a connect that must be ignored.
  bool Admits(const _ENetHost& host);
  // Frees the peers whose connect has waited too long for its acknowledgement.
  void Sweep(_ENetHost& host);

 private:
  struct Knock {
    uint32_t connectId = 0;
    uint32_t since = 0;
  };

  Admission rules_;
  Allowance<uint32_t> connects_;
  std::vector<Knock> knocks_;  // by peer
};

}  // namespace wire
