#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenState;

// `Incremental` starts each loop where the last one ended.
enum class LoopType { Restart, BackAndForth, Incremental };

inline constexpr int Forever = -1;

// A handle to a tween; make one with the functions of Tweens.h. It plays by itself from the next
// update, reads its start value when it starts, and ends when its target is destroyed. The handle
// may be dropped, or kept past the end; an empty one ignores every call.
//
//   co_await Tweens::Move(Object(), _home, 0.3f).Ease(Ease::InBack);
class Tween {
 public:
  Tween() = default;
  // Registers a new tween, which then plays.
  explicit Tween(std::shared_ptr<TweenState> state);

  // --- Settings, to be chained before it starts ---

  // `OutQuad` unless told otherwise; sequences are `Linear`.
  Tween Ease(engine::Ease ease) const;
  Tween Ease(std::function<float(float)> curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  // The end value is an offset from the start value.
  Tween Relative() const;
  // Runs from the given value, which is set at once, to the present one.
  Tween From() const;
  // Ignores the time scale.
  Tween RealTime(bool realTime = true) const;
  // Advances by a physics step just before each, as what moves bodies must.
  Tween InPhysicsSteps() const;
  // For killing by id or by target.
  Tween Id(std::string id) const;
  Tween Target(Ref<const Owner> target) const;

  enum class Moment { Start, Update, LoopComplete, Complete, Kill };
  Tween On(Moment moment, Callback<> callback) const;
  Tween OnStart(auto* owner, auto call) const { return On(Moment::Start, {owner, call}); }
  Tween OnUpdate(auto* owner, auto call) const { return On(Moment::Update, {owner, call}); }
  Tween OnLoopComplete(auto* owner, auto call) const {
    return On(Moment::LoopComplete, {owner, call});
  }
  Tween OnComplete(auto* owner, auto call) const { return On(Moment::Complete, {owner, call}); }
  Tween OnComplete(Callback<> callback) const { return On(Moment::Complete, std::move(callback)); }
  // Runs when it ends in any way, after OnComplete.
  Tween OnKill(auto* owner, auto call) const { return On(Moment::Kill, {owner, call}); }

  // --- Control ---

  Tween Pause() const;
  Tween Play() const;
  // Both go back to the start values; `Rewind` also pauses. They revive a completed tween, but not
  // a killed one.
  void Restart() const;
  void Rewind() const;
  // Jumps to the end and runs the callbacks on the way. An endless tween has no end and runs on.
  void Complete() const;
  // Leaves the target as it is, or with `complete` as it would end.
  void Kill(bool complete = false) const;

  // Playing or paused.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Of all loops, without the delay.
  float Duration() const;
  float Elapsed() const;

  // True when it completed, false when it was killed or its target died.
  Task<bool> Ended() const;
  // Awaiting a tween that does not complete throws `Cancelled`, which quietly ends the task.
  Task<> Completion() const;
  auto operator co_await() const { return Completion().operator co_await(); }

 protected:
  friend class Sequence;

  std::shared_ptr<TweenState> _state;
};

// Tweens and callbacks on one timeline. A tween that is added belongs to the sequence from then on,
// and plays at most a finite number of loops. A sequence ends early when all its targets have died.
//
//   Tweens::Sequence().Append(grow).Join(fade).AppendInterval(1).AppendCall(this, &Hand::Hide);
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  // Starts together with the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;

  Sequence AppendCall(Callback<> callback) const;
  Sequence InsertCall(float atSeconds, Callback<> callback) const;
  Sequence AppendCall(auto* owner, auto call) const { return AppendCall({owner, call}); }
  Sequence InsertCall(float atSeconds, auto* owner, auto call) const {
    return InsertCall(atSeconds, {owner, call});
  }
};

}  // namespace engine
