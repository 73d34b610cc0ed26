/*
 * Carries a tween from start to end. `Start` hands it to the driver; each `Update` then counts
 * down the delay or writes a value, runs callbacks and advances the time. At the end of a pass
 * `EndPass` turns back, repeats or completes. Callbacks may stop the tween midway, so `stop` is
 * checked after them.
 */
#include "ui/tween/Base.h"

#include "ui/tween/Driver.h"

namespace TweenUI {
namespace {

// A real-time tween does not leap over a stall.
constexpr float LongestRealFrameSeconds = 0.1f;

}  // namespace

Ref<SceneObject> ObjectOf(const Ref<const Owner>& target) {
  if (auto component = target.As<const Component>()) return component->Object();
  return const_cast<SceneObject*>(target.As<const SceneObject>().Get());
}

void Settings::SetTarget(Ref<const Owner> newTarget) {
  target = newTarget;
  if (Ref<SceneObject> object = ObjectOf(target)) transform = object;
}

Base::Handle Base::Start(float delay) {
  runningTime = -delay;
  return Start();
}

Base::Handle Base::Start() {
  Handle self = This();
  if (!transform) SetTarget(target);
  stop = false;
  // With a delay, `Update` calls `Begin` later, so the start values are captured only then.
  if (runningTime >= 0) Begin();
  Updateable();
  return self;
}

void Base::Updateable() { Driver::Add(This()); }

void Base::Begin() {
  // A tween of no length writes its end value first, and the `Update` below ends the pass.
  percentage = time == 0 ? 1 : 0;
  reverse = false;
  Init();
  Driver::ForEach([this](Base& other) {
    if (&other != this && !other.stop && !other.paused && Displaces(other)) other.Stop();
  });
  Write();
  Run(onStart);
  if (time == 0 && !stop) Update();
}

void Base::Write() {
  easevalue = ease(percentage);
  Apply();
}

float Base::FrameSeconds() const {
  return useRealTime ? std::min(Time::RealDelta(), LongestRealFrameSeconds) : Time::Delta();
}

// A frame writes the value for the progress that the frame before it reached.
void Base::Update() {
  if (paused) return;
  if (runningTime < 0) {
    // Capped at 0, so a long frame does not eat into the first pass.
    runningTime = std::min(runningTime + FrameSeconds(), 0.f);
    if (runningTime == 0) Begin();
    return;
  }
  // For 0.5 seconds and frames of 0.2 the progress written is 0, 0.4, 0.8 and then 1, clamped from
  // 1.2; only that last frame ends the pass.
  bool passIsOver = reverse ? percentage <= 0 : percentage >= 1;
  percentage = Clamp01(percentage);
  Write();
  Run(onUpdate);
  // Otherwise a tween stopped by `onUpdate` could still run `onComplete`.
  if (stop) return;
  if (passIsOver) return EndPass();
  runningTime += FrameSeconds();
  float share = time > 0 ? runningTime / time : 1;
  percentage = reverse ? 1 - share : share;
}

void Base::EndPass() {
  runningTime = 0;
  // A looping ping-pong comes here twice a round, first to turn back, then to repeat.
  if (pingpong && !reverse) {
    reverse = true;
    Run(onReverse);
  } else if (loop) {
    reverse = false;
    percentage = 0;
    Run(onRepeat);
  } else {
    Complete();
  }
}

void Base::Complete() {
  Stop();
  Run(onComplete);
}

void Base::Stop() {
  // A callback may drop the last handle.
  Handle self = This();
  Cancel();
  // A repeated `Stop`, even from within `onFinal`, runs no callbacks again.
  if (std::exchange(stop, true)) return;
  Run(onFinal);
  Run(onStop);
}

void Base::Finish() {
  if (stop || _finishing) return;
  Handle self = This();
  if (runningTime >= 0) {
    percentage = reverse ? 0 : 1;
    // Keeps a callback that calls `Finish` from entering this `Update` again.
    _finishing = true;
    Guarded("a tween", target.Get(), [this] { Update(); });
    _finishing = false;
  }
  // Needed for a loop or the way out of a ping-pong, where `EndPass` does not complete.
  Stop();
}

void Base::SetProgress(float progress) {
  Handle self = This();
  if (!transform) SetTarget(target);
  runningTime = 0;
  reverse = false;
  percentage = Clamp01(progress);
  Write();
  Run(onUpdate);
}

void Base::Reset() {
  Settings defaults;
  defaults.target = target;
  defaults.transform = transform;
  // Copies only the settings, so `paused` and the place in the running list remain.
  static_cast<Settings&>(*this) = defaults;
  stop = true;
  reverse = false;
  runningTime = percentage = easevalue = 0;
}

void TweenDelay::Update() {
  if (paused) return;
  runningTime += FrameSeconds();
  // `Finish` sets `percentage` to 1, which ends the wait early.
  if (runningTime < time && percentage < 1) return;
  runningTime = 0;
  Complete();
}

void TweenValue::Apply() {
  // `Write` sets `easevalue` anew each time, so it can hold the result: from 10 to 20, 0.25
  // becomes 12.5.
  easevalue = LerpUnclamped(start, end, easevalue);
  Run(onUpdateFloat, easevalue);
}

void TweenValue::Reset() {
  Base::Reset();
  onUpdateFloat = {};
  start = 0;
  end = 1;
}

}  // namespace TweenUI
