#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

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
  explicit Doorman(Admission rules) : rules_(rules) {}

  // False when the datagram that ENet is about to read is a connect that must be ignored.
  bool Admits(const _ENetHost& host);
  // Frees the peers whose connect has waited too long for its acknowledgement, and forgets
  // the addresses that have saved up all they may.
  void Sweep(_ENetHost& host);

 private:
  struct Budget {
    double connects;
    uint32_t at;  // ENet's time of the last change
  };
  struct Knock {
    uint32_t connectId = 0;
    uint32_t since = 0;
  };

  bool Charge(uint32_t ip, uint32_t now);
  double Refilled(const Budget& budget, uint32_t now) const;

  Admission rules_;
  std::unordered_map<uint32_t, Budget> budgets_;
  std::vector<Knock> knocks_;  // by peer
};

}  // namespace wire
