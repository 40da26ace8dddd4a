#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// A budget for each address that refills with time: `burst` at once, then `perSecond`. It is a
// pace, not a ban: an address that waits has its budget back. For any number of threads.
class Allowance {
 public:
  using Clock = std::chrono::steady_clock;

  Allowance(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

  // Spends one from the address's budget; false, and nothing spent, when too little is left.
  bool Take(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Budget {
    double left;
    Clock::time_point counted;
  };

  double LeftAt(const Budget& budget, Clock::time_point now) const;
  void ForgetTheRested(Clock::time_point now);

  const double burst_;
  const double perSecond_;
  std::mutex mutex_;
  std::unordered_map<std::string, Budget> budgets_;
};

}  // namespace server
