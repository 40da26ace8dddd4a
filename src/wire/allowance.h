#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace wire {

// A budget for each address that refills with time: `burst` at once, then `perSecond`. It is a
// pace, not a ban: an address that waits has its budget back. Only so many addresses are kept;
// beyond that, those whose budget is whole again are forgotten, and while none is, a new address
// waits. For any number of threads.
template <class Address>
class Allowance {
 public:
  using Clock = std::chrono::steady_clock;

  Allowance(double burst, double perSecond, size_t most = 1 << 16)
      : burst_(burst), perSecond_(perSecond), most_(most) {}

  // Spends one from the address's budget; false, and nothing spent, when too little is left.
  bool Take(const Address& address, Clock::time_point now = Clock::now()) {
    const std::scoped_lock lock(*mutex_);
    auto found = budgets_.find(address);
    if (found == budgets_.end()) {
      if (budgets_.size() >= most_) ForgetTheRested(now);
      if (budgets_.size() >= most_) return false;
      found = budgets_.emplace(address, Budget{burst_, now}).first;
    }
    Budget& budget = found->second;
    budget = {LeftAt(budget, now), now};
    if (budget.left < 1) return false;
    budget.left -= 1;
    return true;
  }

 private:
  struct Budget {
    double left;
    Clock::time_point counted;
  };

  double LeftAt(const Budget& budget, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - budget.counted).count();
    return std::min(burst_, budget.left + std::max(seconds, 0.0) * perSecond_);
  }

  void ForgetTheRested(Clock::time_point now) {
    std::erase_if(budgets_, [&](const auto& entry) { return LeftAt(entry.second, now) >= burst_; });
  }

  double burst_;
  double perSecond_;
  size_t most_;
  // Held apart, so that a host can move its allowance along.
  std::unique_ptr<std::mutex> mutex_ = std::make_unique<std::mutex>();
  std::unordered_map<Address, Budget> budgets_;
};

}  // namespace wire
