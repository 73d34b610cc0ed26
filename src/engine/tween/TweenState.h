#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

// The clockwork of one tween: delay, loops, easing and callbacks. A derived class says what moves.
class TweenState {
 public:
  enum class Status { Playing, Paused, Completed, Killed };

  TweenState(Ref<const Owner> target, float seconds);
  virtual ~TweenState() = default;

  bool IsActive() const { return status == Status::Playing || status == Status::Paused; }
  // Of all loops; infinite for an endless tween.
  double Length() const;
  virtual bool IsOrphan() const { return target.Lifetime().Id() != 0 && !target; }

  // Shows the moment `time` seconds after the delay, running the callbacks on the way there.
  // Returns whether that is the end.
  bool Seek(double time);
  void ReturnToStart();
  void Advance(float seconds);
  void End(Status outcome);
  virtual void SwapEnds() {}

  Ref<const Owner> target;
  std::string id;
  double loopSeconds, delay = 0;
  // With the delay.
  double elapsed = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<float(float)> curve;
  bool relative = false, realTime = false;
  // It advances with the physics steps, before each, rather than in frames.
  bool inSteps = false;
  std::array<Callback<>, 5> callbacks;

  Status status = Status::Playing;
  // Whether the update plays it: not after its end, nor inside a sequence.
  bool listed = false, nested = false;
  std::optional<CompletionSource<bool>> ended;

 protected:
  // Reads the start values. Called once.
  virtual void Begin() {}
  // `progress` is eased, and can lie outside [0, 1]; `lap` counts incremental loops.
  virtual void Show(float progress, int lap) = 0;
  // Undoes a loop, without callbacks.
  virtual void ShowStart() { Show(0, 0); }

  void EnsureBegun();
  // Whether a callback has killed or rewound this tween, or destroyed its target, since `run`.
  bool IsInterrupted(int run) const {
    return run != _run || status == Status::Killed || IsOrphan();
  }

  // Counts returns to the start.
  int _run = 0;

 private:
  void ShowLoop(double fraction);
  void Call(Tween::Moment moment);

  bool _begun = false, _started = false;
  int _loop = 0;
};

}  // namespace engine
