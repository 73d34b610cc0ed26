/*
 * Keeps suspended waits in one static queue per kind, and on each `Poll` wakes those that are
 * over, cancelled or abandoned. What a condition throws is stored in its wait, and `await_resume`
 * rethrows it inside the waiting task.
 */
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

Link& WaitsIn(PolledWait::Queue queue) {
  static Link* queues = new Link[3];
  return queues[static_cast<int>(queue)];
}

auto TimeOrOwnersEnd(double end, const Callback<>& callback) {
  return Until([end, &callback, start = Time::Frame()] {
    // `Until` also tests this before suspending, so without the frame check a delay of zero would
    // call back at once.
    return !callback || (Time::Frame() > start && Time::Now() + Time::Tolerance >= end);
  });
}

void Call(const Callback<>& callback) { Guarded("a delayed call", callback.GetOwner(), callback); }

}  // namespace

void PolledWait::Park(TaskState& task) { ParkIn(WaitsIn(_queue), task); }

void PolledWait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
  _token.ThrowIfCancelled();
}

bool PolledWait::ShouldWake() {
  if (IsAbandoned() || _token.IsCancelled()) return true;
  if (_queue == Queue::Frame && _startFrame == Time::Frame()) return false;
  try {
    return IsOver();
  } catch (...) {
    _error = std::current_exception();
    return true;
  }
}

void PolledWait::Poll(Queue queue) {
  Link unchecked;
  unchecked.TakeAll(WaitsIn(queue));
  while (!unchecked.IsEmpty()) {
    auto& wait = static_cast<PolledWait&>(unchecked.Front());
    // Requeued before the check, since `Wake` destroys the wait. A resumed task that waits again
    // joins this queue, not `unchecked`, so one `Poll` cannot loop on it.
    WaitsIn(queue).PushBack(wait);
    if (wait.ShouldWake()) wait.Wake();
  }
}

Task<> CallAfter(float seconds, Callback<> callback) {
  co_await TimeOrOwnersEnd(Time::Now() + seconds, callback);
  Call(callback);
}

Task<> CallEvery(float firstSeconds, float seconds, Callback<> callback) {
  // Counting from `due` keeps lateness from adding up: with steps of 1 s, a call made at 1.02 is
  // followed by one due at 2, not 2.02.
  for (double due = Time::Now() + firstSeconds; callback; due += seconds) {
    co_await TimeOrOwnersEnd(due, callback);
    Call(callback);
  }
}

}  // namespace engine
