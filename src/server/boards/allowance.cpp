/*
 * Keeps a refilling budget per address, all under one mutex. Refills are worked out from the
 * elapsed time when an address is looked at, so no timer is needed.
 */
#include "server/boards/allowance.h"

#include <algorithm>

namespace server {

namespace {

// Beyond this many addresses, those whose budget is whole again are forgotten.
constexpr size_t kMostRemembered = 16 << 10;

}  // namespace

bool Allowance::Take(const std::string& address, Clock::time_point now) {
  const std::scoped_lock lock(mutex_);
  // Forgetting a full budget loses nothing, since a new entry starts full too.
  if (budgets_.size() >= kMostRemembered) ForgetTheRested(now);
  auto [found, added] = budgets_.try_emplace(address, Budget{burst_, now});
  Budget& budget = found->second;
  // Stored even when the request is refused, so fractions add up: 0.5 left plus 0.25 seconds at 2
  // per second makes 1.
  budget = {LeftAt(budget, now), now};
  if (budget.left < 1) return false;
  budget.left -= 1;
  return true;
}

double Allowance::LeftAt(const Budget& budget, Clock::time_point now) const {
  // Threads may get the lock out of time order; a negative gap counts as zero.
  const double seconds = std::chrono::duration<double>(now - budget.counted).count();
  return std::min(burst_, budget.left + std::max(seconds, 0.0) * perSecond_);
}

void Allowance::ForgetTheRested(Clock::time_point now) {
  std::erase_if(budgets_, [&](const auto& entry) { return LeftAt(entry.second, now) >= burst_; });
}

}  // namespace server
