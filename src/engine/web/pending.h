#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// An answer that is on its way. Dropping the handle cancels the work behind it.
template <class T>
class Pending {
 public:
  explicit Pending(std::shared_ptr<const std::optional<T>> answer) : answer_(std::move(answer)) {}

  // Changes only when its service is polled.
  bool Done() const { return answer_->has_value(); }
  // Only once it is done.
  const T& Answer() const { return answer_->value(); }

 private:
  std::shared_ptr<const std::optional<T>> answer_;
};

// Carries answers from other threads to their handles, on the game's thread.
template <class T>
class Mailbox {
 public:
  using Clock = std::chrono::steady_clock;

  // The working thread's end.
  struct Reply {
    std::promise<T> promise;
    std::weak_ptr<const void> handle;

    bool Cancelled() const { return handle.expired(); }
  };

  // Delivery waits for an answer until `patience` after it was asked for.
  explicit Mailbox(Clock::duration patience) : patience_(patience) {}

  std::pair<Pending<T>, Reply> Expect() {
    auto answer = std::make_shared<std::optional<T>>();
    Reply reply{.handle = answer};
    expected_.push_back({answer, reply.promise.get_future(), Clock::now() + patience_});
    return {Pending<T>(answer), std::move(reply)};
  }

  void Deliver() {
    std::erase_if(expected_, [](Expected& expected) {
      const auto answer = expected.answer.lock();
      if (!answer) return true;
      if (expected.future.wait_until(expected.due) != std::future_status::ready) return false;
      *answer = expected.future.get();
      return true;
    });
  }

 private:
  struct Expected {
    std::weak_ptr<std::optional<T>> answer;
    std::future<T> future;
    Clock::time_point due;
  };

  Clock::duration patience_;
  std::vector<Expected> expected_;
};

}  // namespace engine
