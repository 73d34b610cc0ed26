/*
 * Turns elapsed time into loops, values and callbacks. `Advance` takes off the delay and hands the
 * rest to `Seek`, which plays out the loops that have passed, shows the place in the current one
 * and tells whether all are done, upon which `End` runs the last callbacks and wakes those who
 * wait. `ReturnToStart` raises `_run`, whose earlier value `Seek` keeps to check whether a
 * callback has interrupted it.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/Time.h"

namespace engine {

TweenState::TweenState(Ref<const Owner> target, float seconds)
    : target(target), loopSeconds(seconds > 0 ? seconds : 0) {}

double TweenState::Length() const { return loops == Forever ? INFINITY : loopSeconds * loops; }

void TweenState::EnsureBegun() {
  if (!std::exchange(_begun, true)) Begin();
}

bool TweenState::Seek(double time) {
  int run = _run;
  EnsureBegun();
  if (!std::exchange(_started, true)) Call(Tween::Moment::Start);

  // An endless tween of no length makes one loop an update.
  double reached = loopSeconds > 0    ? std::floor((time + Time::Tolerance) / loopSeconds)
                   : loops == Forever ? _loop + 1
                                      : loops;
  int lastLoop = static_cast<int>(std::min<double>(reached, loops == Forever ? INT32_MAX : loops));
  // Seeking to an earlier time, as a timeline running backwards does, lowers the loop count again.
  _loop = std::min(_loop, lastLoop);

  // From the start, with 3 loops of 2 seconds and a time of 5, two loops are shown to their ends,
  // then the third at 0.5.
  while (_loop < lastLoop && !IsInterrupted(run)) {
    ShowLoop(1);
    if (IsInterrupted(run)) return false;
    if (++_loop == loops) Call(Tween::Moment::Update);
    Call(Tween::Moment::LoopComplete);
    if (_loop != loops && loopType != LoopType::BackAndForth && !IsInterrupted(run)) ShowStart();
  }
  if (IsInterrupted(run)) return false;
  if (_loop == loops) return true;

  ShowLoop(loopSeconds > 0 ? std::max(time / loopSeconds - _loop, 0.0) : 0);
  if (!IsInterrupted(run)) Call(Tween::Moment::Update);
  return false;
}

void TweenState::ShowLoop(double fraction) {
  bool backwards = loopType == LoopType::BackAndForth && _loop % 2 == 1;
  // In loop 1 of a back-and-forth tween, a fraction of 0.25 gives 0.75.
  auto t = static_cast<float>(backwards ? 1 - fraction : fraction);
  Show(curve ? curve(t) : Evaluate(ease, t), loopType == LoopType::Incremental ? _loop : 0);
}

void TweenState::ReturnToStart() {
  ++_run;
  _loop = 0;
  elapsed = 0;
  if (_begun && !IsOrphan()) ShowStart();
}

void TweenState::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed + Time::Tolerance < delay) return;
  try {
    if (Seek(elapsed - delay)) End(Status::Completed);
  } catch (...) {
    ReportCaught("a tween", target ? target->LogName() : "");
    End(Status::Killed);
  }
}

void TweenState::End(Status outcome) {
  if (!IsActive()) return;
  // A nested tween stays active, so that its sequence can play it again in the next loop.
  if (!nested) status = outcome;
  // Taken before the callbacks, so that one which restarts the tween and waits anew is not
  // answered by this ending.
  auto waiting = std::exchange(ended, std::nullopt);
  if (outcome == Status::Completed) Call(Tween::Moment::Complete);
  // The completion callback may have restarted it.
  if (!IsActive()) Call(Tween::Moment::Kill);
  if (waiting) waiting->SetResult(outcome == Status::Completed);
}

void TweenState::Call(Tween::Moment moment) {
  // Taken out for the call, which may set another in its place.
  Callback<>& slot = callbacks[static_cast<int>(moment)];
  if (!slot) return;
  Callback<> callback = std::exchange(slot, {});
  Guarded("a tween's callback", callback.GetOwner(), [&] { callback.CallInPlace(); });
  if (!slot) slot = std::move(callback);
}

}  // namespace engine
