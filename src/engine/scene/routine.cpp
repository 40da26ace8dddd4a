/*
 * Runs coroutines that pause for game time, real time or physics steps. `Start` wraps one in a
 * `RoutineRun` and resumes it at once; a `Wait` then records in the run what to wait for, and the
 * scheduler's resume calls pick the runs that are due. A nested routine shares its caller's run,
 * and only the innermost one is resumed.
 */
#include "engine/scene/routine.h"

namespace engine {

// One started routine together with the routines it is waiting for.
struct RoutineRun {
  Routine outermost;
  Ref<Tracked> owner;
  const Clock& clock;
  std::coroutine_handle<> innermost;
  Wait::For waitsFor = Wait::For::GameTime;
  // The frame or physics step in which the wait began.
  int64_t since = 0;
  Ticks due = 0;
  bool ended = false;
  std::exception_ptr error;

  bool IsRunning() const { return !ended && owner; }

  void Resume() {
    innermost.resume();
    if (error) std::rethrow_exception(error);
  }
};

// A finished nested routine passes control straight to its caller. With no caller, or when the run
// was stopped or its owner died meanwhile, the run ends here instead.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  if (promise.caller && promise.run->IsRunning()) return promise.caller;
  promise.run->ended = true;
  return std::noop_coroutine();
}

// Marking the run as ended keeps callers from resuming, so a routine cannot catch what a nested
// one throws; `Resume` rethrows it to whoever drove the run.
void Routine::promise_type::unhandled_exception() {
  run->error = std::current_exception();
  run->ended = true;
}

Routine::Handle Routine::await_suspend(Handle caller) {
  handle_.promise().run = caller.promise().run;
  handle_.promise().caller = caller;
  return handle_;
}

void Wait::await_suspend(Routine::Handle waiting) const {
  RoutineRun& run = *waiting.promise().run;
  run.innermost = waiting;
  run.waitsFor = what_;
  // Keeps a wait from ending in the frame it began: `Seconds(0)` awaited in frame 10 is due
  // already, but is skipped while the clock still shows frame 10.
  run.since = what_ == For::PhysicsStep ? run.clock.step() : run.clock.frame();
  run.due = ticks_ + (what_ == For::RealTime ? run.clock.realNow() : run.clock.now());
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->ended = true;
}

RoutineHandle Scheduler::Start(Tracked& owner, Routine routine) {
  if (!owner.IsAlive()) return {};
  // Taken before the move below, which empties `routine`.
  const Routine::Handle handle = routine.handle_;
  const auto run = std::make_shared<RoutineRun>(std::move(routine), owner, clock_, handle);
  handle.promise().run = run.get();
  runs_.push_back(run);
  run->Resume();
  return RoutineHandle(run);
}

template <class IsDue>
void Scheduler::ResumeWhere(IsDue isDue) {
  // By index: a resumed routine may start others.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (isDue(run) && run.IsRunning()) run.Resume();
  }
}

void Scheduler::ResumeAfterPhysicsStep() {
  ResumeWhere([this](const RoutineRun& run) {
    return run.waitsFor == Wait::For::PhysicsStep && run.since < clock_.step();
  });
}

void Scheduler::ResumeForFrame() {
  ResumeWhere([this](const RoutineRun& run) {
    if (run.waitsFor == Wait::For::PhysicsStep || run.since == clock_.frame()) return false;
    return run.due <= (run.waitsFor == Wait::For::RealTime ? clock_.realNow() : clock_.now());
  });
}

void Scheduler::FreeEnded() {
  std::vector<std::shared_ptr<RoutineRun>> ended;
  for (auto& run : runs_) {
    if (!run->IsRunning()) ended.push_back(std::move(run));
  }
  // The list is whole again before the routines' locals are destroyed.
  std::erase(runs_, nullptr);
}

}  // namespace engine
