/*
 * Builds sequences as a tween whose value is a time: progress becomes a place on the timeline, and
 * the steps whose start has come are sought to their own share of it. The handle methods edit the
 * timeline, which grows as steps are inserted and keeps them sorted by start. Going back in time
 * first undoes later steps, then seeks the rest again. Callbacks are pauses of no length with a
 * completion call.
 */
#include <algorithm>
#include <vector>

#include "engine/tasks/Time.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A tween that moves nothing, and is there for its callbacks.
struct Pause : TweenState {
  using TweenState::TweenState;
  void Show(float, int) override {}
};

class Timeline : public TweenState {
 public:
  Timeline() : TweenState({}, 0) { ease = Ease::Linear; }

  void Insert(double time, const std::shared_ptr<TweenState>& tween) {
    if (!tween || !tween->IsActive() || tween.get() == this) return;
    tween->nested = true;
    if (tween->loops == Forever) tween->loops = 1;
    // Appending a tween of 0.5 seconds with a delay of 0.2 to a timeline of 1 second gives a step
    // that starts at 1.2, and the timeline grows to 1.7.
    Step step{tween, time + tween->delay};
    loopSeconds = std::max(loopSeconds, step.End());
    // Equal starts keep the order of insertion, and `Show` counts on the sorting to stop early.
    _steps.insert(std::ranges::upper_bound(_steps, step.start, {}, &Step::start), step);
  }

  void Shift(double seconds) {
    for (Step& step : _steps) step.start += seconds;
    loopSeconds += seconds;
    lastAppended += seconds;
  }

  bool IsOrphan() const override {
    auto orphan = [](const Step& step) { return step.tween->IsOrphan(); };
    // Without the check for steps, an empty sequence would count as orphaned, as `all_of` is true
    // for nothing.
    return TweenState::IsOrphan() || (!_steps.empty() && std::ranges::all_of(_steps, orphan));
  }

  double lastAppended = 0;

 private:
  struct Step {
    std::shared_ptr<TweenState> tween;
    double start;
    bool entered = false, finished = false;

    double End() const { return start + tween->Length(); }
  };

  void Show(float progress, int) override {
    double time = Clamp01(progress) * loopSeconds;
    if (time < std::exchange(_shownTime, time)) UndoAfter(time);

    int run = _run;
    for (size_t i = 0; i < _steps.size() && !IsInterrupted(run); ++i) {
      // A copy, since a callback may insert steps and move the vector's contents while the tween
      // is sought.
      Step step = _steps[i];
      if (step.start > time + Time::Tolerance) break;
      if (step.finished || step.tween->IsOrphan()) continue;
      _steps[i].entered = true;
      if (step.tween->Seek(std::max(time - step.start, 0.0))) {
        _steps[i].finished = true;
        step.tween->End(Status::Completed);
      }
    }
  }

  void ShowStart() override {
    _shownTime = 0;
    // Below zero, so that steps starting at 0 go back as well.
    UndoAfter(-1);
  }

  // Backwards, so that where two steps move one value the earlier has the last word.
  void UndoAfter(double time) {
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
      // Going from 2.5 back to 1.5, a step from 1 to 2 is only opened again, to be sought anew;
      // going back to 0.5, it is also returned to its start.
      if (step->End() > time) step->finished = false;
      if (step->start > time && std::exchange(step->entered, false)) step->tween->ReturnToStart();
    }
  }

  std::vector<Step> _steps;
  double _shownTime = 0;
};

template <class Function>
Sequence Edit(const Sequence& sequence, const std::shared_ptr<TweenState>& state, Function edit) {
  // An empty handle or a plain tween casts to null and is left as it is.
  if (auto* timeline = dynamic_cast<Timeline*>(state.get())) edit(*timeline);
  return sequence;
}

Tween CallAt(float seconds, Callback<> callback) {
  return Tween(std::make_shared<Pause>(callback.GetOwner(), seconds)).OnComplete(callback);
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
  return Edit(*this, _state, [&](Timeline& timeline) {
    timeline.Insert(timeline.lastAppended = timeline.loopSeconds, tween._state);
  });
}

Sequence Sequence::Join(const Tween& tween) const {
  return Edit(*this, _state,
              [&](Timeline& timeline) { timeline.Insert(timeline.lastAppended, tween._state); });
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  return Edit(*this, _state, [&](Timeline& timeline) { timeline.Insert(atSeconds, tween._state); });
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Edit(*this, _state, [&](Timeline& timeline) {
    timeline.lastAppended = timeline.loopSeconds;
    timeline.loopSeconds += std::max(seconds, 0.f);
  });
}

Sequence Sequence::PrependInterval(float seconds) const {
  return Edit(*this, _state, [&](Timeline& timeline) { timeline.Shift(std::max(seconds, 0.f)); });
}

Sequence Sequence::AppendCall(Callback<> callback) const {
  return callback ? Append(CallAt(0, callback)) : *this;
}

Sequence Sequence::InsertCall(float atSeconds, Callback<> callback) const {
  return callback ? Insert(atSeconds, CallAt(0, callback)) : *this;
}

engine::Sequence Tweens::Sequence() { return engine::Sequence(std::make_shared<Timeline>()); }

Tween Tweens::DelayedCall(float realSeconds, Callback<> callback) {
  return CallAt(realSeconds, std::move(callback)).RealTime();
}

}  // namespace engine
