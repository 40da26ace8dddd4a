#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <string>
#include <unordered_map>

#include "wire/allowance.h"

namespace server {

// Budgets by the address's text, as the web port sees it; a few thousand addresses are plenty.
using Allowance = wire::Allowance<std::string>;
inline constexpr size_t kAddressesRemembered = 16 << 10;

struct CrowdLimits {
  int most = 256;
  // Room for the players behind one shared address, as a carrier's NAT puts many phones.
  int perAddress = 64;
  // New connections from one address, after a first burst of `perAddress`.
  double opensPerSecond = 20;
};

// The clients being served, each on a thread of its own. Refusing one costs no more than closing
// its socket, so a flood never holds up the clients who come after it. One thread at a time.
class Crowd {
 public:
  explicit Crowd(const CrowdLimits& limits)
      : limits_(limits), opens_(limits.perAddress, limits.opensPerSecond, kAddressesRemembered) {}
  Crowd(const Crowd&) = delete;
  ~Crowd();

  // Owns `socket` from now on. It is closed at once when its address holds or opens too much, or
  // when the crowd is full of clients who have not yet had their chance.
  void Admit(int socket, const std::string& address, std::function<void()> serve);

 private:
  // Owns a client's socket and the thread that serves it; destroying it cuts the client off.
  class Connection {
   public:
    Connection(int socket, std::string address, std::future<void> served);
    Connection(const Connection&) = delete;
    ~Connection();

    const std::string& Address() const { return address_; }
    bool Ended() const;
    bool HadAChance() const;

   private:
    int socket_;
    std::string address_;
    std::future<void> served_;
    std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
  };

  static void Refuse(int socket);
  int Held(const std::string& address) const;
  void Forget(std::list<Connection>::iterator connection);
  void ForgetTheEnded();
  bool MakeRoomFor(const std::string& address);

  const CrowdLimits limits_;
  Allowance opens_;
  std::list<Connection> connections_;
  std::unordered_map<std::string, int> held_;
};

}  // namespace server
