/*
 * Keeps the list of playing tweens, moves them on and carries out what the handles ask. A handle
 * works on the shared state it holds; the list's own share keeps a tween going when handles are
 * dropped. Each update ends orphans, advances those that play, then takes ended and nested ones
 * off the list. A nested tween is driven by its sequence, so the loops over the list and the calls
 * for restarting, completing and killing pass over it.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/tasks/Phase.h"
#include "engine/tasks/Time.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Status = TweenState::Status;

// In the order of their creation.
std::vector<std::shared_ptr<TweenState>> playing;

void List(const std::shared_ptr<TweenState>& tween) {
  // The flag keeps a tween from being listed, and so advanced, twice.
  if (!std::exchange(tween->listed, true)) playing.push_back(tween);
}

// Leaves out the tweens that `function` creates.
template <class Function>
void ForEachActive(Function function) {
  // Goes by index, as callbacks may add tweens and so move the list's storage.
  for (size_t i = 0, end = playing.size(); i < end; ++i) {
    TweenState& tween = *playing[i];
    if (tween.IsActive() && !tween.nested) function(tween);
  }
}

void Finish(TweenState& tween) {
  if (tween.IsActive() && tween.loops != Forever && !tween.IsOrphan()) {
    // With a delay of 0.5 and 3 loops of 2 seconds, elapsed becomes 6.5, and advancing by nothing
    // runs the loops still due.
    tween.elapsed = tween.delay + tween.Length();
    tween.Advance(0);
  }
}

void Stop(TweenState& tween, bool complete) {
  if (complete) Finish(tween);
  // Does nothing if `Finish` has completed it, unless a callback has started it again.
  tween.End(Status::Killed);
}

template <bool InSteps>
void Update() {
  ForEachActive([](TweenState& tween) {
    if (tween.inSteps != InSteps) return;
    if (tween.IsOrphan()) {
      tween.End(Status::Killed);
    } else if (tween.status == Status::Playing) {
      float frame = tween.realTime ? Time::RealDelta() : Time::Delta();
      tween.Advance(InSteps ? Time::PhysicsStepSeconds : frame);
    }
  });
  // Only after the loop, whose indices an erasure would shift. The cleared flag lets `Restart`
  // list the tween again.
  std::erase_if(playing, [](const auto& tween) {
    tween->listed = tween->IsActive() && !tween->nested;
    return !tween->listed;
  });
}

const FrameStep update(Phase::Tweens, Update<false>);
// Before the step of the world.
const FrameStep step(Phase::Physics, Update<true>, -10);
const FrameStep forget(Phase::Shutdown, [] { playing.clear(); });

// Takes the task by value, so that the coroutine's frame keeps it while it waits.
Task<> ThrowUnlessCompleted(Task<bool> ended) {
  if (!co_await ended) throw Cancelled();
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) { List(_state); }

Tween Tween::Ease(engine::Ease ease) const {
  if (_state) _state->ease = ease;
  // Clears any custom curve, which `ShowLoop` would prefer to the named ease.
  return Ease(nullptr);
}

Tween Tween::Ease(std::function<float(float)> curve) const {
  if (_state) _state->curve = std::move(curve);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // A sequence reads the delay as the tween is added, so it must be set before that.
  if (_state) _state->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (!_state) return *this;
  // Below zero means endless, and 0 counts as one loop.
  _state->loops = count < 0 ? Forever : std::max(count, 1);
  _state->loopType = type;
  return *this;
}

Tween Tween::Relative() const {
  if (_state) _state->relative = true;
  return *this;
}

Tween Tween::From() const {
  if (_state && !_state->IsOrphan()) _state->SwapEnds();
  return *this;
}

Tween Tween::RealTime(bool realTime) const {
  if (_state) _state->realTime = realTime;
  return *this;
}

Tween Tween::InPhysicsSteps() const {
  if (_state) _state->inSteps = true;
  return *this;
}

Tween Tween::Id(std::string id) const {
  if (_state) _state->id = std::move(id);
  return *this;
}

Tween Tween::Target(Ref<const Owner> target) const {
  if (_state) _state->target = target;
  return *this;
}

Tween Tween::On(Moment moment, Callback<> callback) const {
  if (_state) _state->callbacks[static_cast<int>(moment)] = std::move(callback);
  return *this;
}

Tween Tween::Pause() const {
  if (IsPlaying()) _state->status = Status::Paused;
  return *this;
}

Tween Tween::Play() const {
  if (IsActive()) _state->status = Status::Playing;
  return *this;
}

void Tween::Restart() const {
  if (!_state || _state->status == Status::Killed || _state->nested) return;
  _state->status = Status::Playing;
  _state->ReturnToStart();
  // A completed tween may have left the list.
  List(_state);
}

void Tween::Rewind() const {
  Restart();
  Pause();
}

// These two copy the handle, which a callback may overwrite.
void Tween::Complete() const {
  if (auto state = _state; state && !state->nested) Finish(*state);
}

void Tween::Kill(bool complete) const {
  if (auto state = _state; state && !state->nested) Stop(*state, complete);
}

bool Tween::IsActive() const { return _state && _state->IsActive() && !_state->IsOrphan(); }
bool Tween::IsPlaying() const { return IsActive() && _state->status == Status::Playing; }
bool Tween::IsComplete() const { return _state && _state->status == Status::Completed; }
float Tween::Duration() const { return _state ? static_cast<float>(_state->Length()) : 0; }

float Tween::Elapsed() const {
  return _state ? Clamp(static_cast<float>(_state->elapsed - _state->delay), 0, Duration()) : 0;
}

Task<bool> Tween::Ended() const {
  // An empty handle counts as completed, so awaiting it does not throw.
  if (!_state || !_state->IsActive()) return Completed(!_state || IsComplete());
  if (!_state->ended) _state->ended.emplace();
  return _state->ended->GetTask();
}

Task<> Tween::Completion() const { return ThrowUnlessCompleted(Ended()); }

void Tweens::Kill(Ref<const Owner> target, bool complete) {
  ForEachActive([&](TweenState& tween) {
    // Without the check for null, a null target would match the tweens that have none, such as
    // sequences left without one.
    if (target && tween.target == target) Stop(tween, complete);
  });
}

void Tweens::KillById(std::string_view id, bool complete) {
  ForEachActive([&](TweenState& tween) {
    if (!id.empty() && tween.id == id) Stop(tween, complete);
  });
}

void Tweens::KillAll(bool complete) {
  ForEachActive([&](TweenState& tween) { Stop(tween, complete); });
}

bool Tweens::IsTweening(Ref<const Owner> target) {
  bool found = false;
  ForEachActive([&](TweenState& tween) { found |= target && tween.target == target; });
  return found;
}

}  // namespace engine
