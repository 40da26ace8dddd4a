#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/ref.h"

namespace engine {

struct RoutineRun;

// A timed routine: a coroutine that waits with `co_await Seconds(1)` and the like, or for another
// routine with `co_await Other()`. Start one with `Component::Run`.
//
// Take parameters by value, and hold objects across a wait as `Ref`s. g++ 12 miscompiles
// `if (co_await ...)`, `co_await (a ? b : c)` and temporary lambdas or aggregates inside a
// `co_await` expression: name the value first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class [[nodiscard]] Wait : public std::suspend_always {
 public:
  enum class For { GameTime, RealTime, PhysicsStep };

  Wait(For what, double seconds) : what_(what), ticks_(ToTicks(seconds)) {}
  void await_suspend(Routine::Handle waiting) const;

 private:
  For what_;
  Ticks ticks_;
};

// Every wait for time lasts at least until the next frame.
inline Wait Seconds(double seconds) { return Wait(Wait::For::GameTime, seconds); }
inline Wait RealSeconds(double seconds) { return Wait(Wait::For::RealTime, seconds); }
inline Wait NextFrame() { return Seconds(0); }
inline Wait NextPhysicsStep() { return Wait(Wait::For::PhysicsStep, 0); }

// Lets a routine be ended early. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Runs `routine` up to its first wait. It ends when `owner` is destroyed.
  RoutineHandle Start(Tracked& owner, Routine routine);
  void ResumeAfterPhysicsStep();
  void ResumeForFrame();
  // Only between frames: a routine may have ended itself while it was still on the stack.
  void FreeEnded();

 private:
  template <class IsDue>
  void ResumeWhere(IsDue isDue);

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace engine
