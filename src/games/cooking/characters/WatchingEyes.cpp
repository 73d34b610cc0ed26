/*
 * Turns the channel's signals into movement of the pupils. WatchingEyesInvoker asks its filters
 * and dispatches; WatchingEyes listens while enabled, fades the weight of its constraints up or
 * down and moves the pupils at each position sent. It acts on the begin and end signals only with
 * _useSignalsForEnable set; without it, WatchingEyesStates can hear the same signals and call
 * EnableWatch and DisableWatch. The ellipse that bounds the gaze has axes of 0 until OnFirstFrame
 * has worked them out.
 */
#include "games/cooking/characters/WatchingEyes.h"

#include "games/cooking/navigation/MiniGamesChannel.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

void WatchingEyes::EnableWatch() {
  // The constraints go on before the fade, so that the rising weight shows from its start.
  ToggleConstraints(true);
  ChangeConstraintsWeight(MaxConstraintWeight, FadeSeconds(), {});
}

void WatchingEyes::DisableWatch() {
  // The constraints stay on while they fade out.
  ChangeConstraintsWeight(MinConstraintWeight, FadeSeconds(),
                          {this, [this] { ToggleConstraints(false); }});
}

void WatchingEyes::Watch(Vec2 position) {
  // At speed 10 a frame of 0.02 s covers 0.2 of the way; from 0.1 s on the clamp holds it at 1, so
  // a slow frame can't overshoot.
  float share = Clamp(Time::Delta() * (_data ? _data->Speed() : _speed), 0.f, 1.f);
  WatchPosition({position, 0}, {_semiMajorAxisDistance, _semiMinorAxisDistance}, share);
  // The pupils' points lie in the picture's plane.
  for (const kit::WatchingObject& eye : _watchingObjects)
    if (eye.pointParent && eye.point) {
      Vec3 at = eye.point->Position();
      eye.point->SetPosition({at.x, at.y, 0});
    }
}

void WatchingEyes::ResetToDefault() {
  // The fades go first, or a running one would write its own weight over the 0.
  for (Tween& tween : _weightTweeners) tween.Kill();
  for (const Ref<PositionConstraint>& constraint : _positionConstraints)
    if (constraint) constraint->SetWeight(0);
}

void WatchingEyes::OnFirstFrame() {
  InitializeConstraints();
  // The scale is read here only: 0.275 at a scale of 2 gives 0.55, and a later change of scale
  // doesn't alter the ellipse.
  float a = (_data ? _data->SemiMajorAxisDistance() : 0) * Object().LocalScale().y;
  _semiMajorAxisDistance = a;
  _semiMinorAxisDistance = kit::Gaze::SemiMinorAxis(a, _data ? _data->Eccentricity() : 0);
}

void WatchingEyes::OnEnable() {
  Bus::GetSignal<WatchingEyesChannel::OnEnableWatch>().AddListener(this,
                                                                   &WatchingEyes::OnSignalEnable);
  Bus::GetSignal<WatchingEyesChannel::OnWatch>().AddListener(this, &WatchingEyes::Watch);
  Bus::GetSignal<WatchingEyesChannel::OnDisableWatch>().AddListener(this,
                                                                    &WatchingEyes::OnSignalDisable);
  // Connected to DisableWatch directly, so the return ends watching whatever _useSignalsForEnable
  // says.
  Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().AddListener(this,
                                                                    &WatchingEyes::DisableWatch);
}

// Mirrors OnEnable pair by pair; a listener added there needs its removal here.
void WatchingEyes::OnDisable() {
  Bus::GetSignal<WatchingEyesChannel::OnEnableWatch>().RemoveListener(
      this, &WatchingEyes::OnSignalEnable);
  Bus::GetSignal<WatchingEyesChannel::OnWatch>().RemoveListener(this, &WatchingEyes::Watch);
  Bus::GetSignal<WatchingEyesChannel::OnDisableWatch>().RemoveListener(
      this, &WatchingEyes::OnSignalDisable);
  Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().RemoveListener(this,
                                                                       &WatchingEyes::DisableWatch);
}

void WatchingEyes::OnPause(bool paused) {
  if (paused) return;
  // Back from a pause the eyes rest; a fade still running goes on from there.
  for (const Ref<PositionConstraint>& constraint : _positionConstraints)
    if (constraint) constraint->SetWeight(0);
  ToggleConstraints(false);
}

void WatchingEyes::OnSignalEnable() {
  if (_useSignalsForEnable) EnableWatch();
}

void WatchingEyes::OnSignalDisable() {
  if (_useSignalsForEnable) DisableWatch();
}

// The filters are asked afresh at every call, here and in the two methods below.
void WatchingEyesInvoker::TryEnableWatch() {
  if (Permitted()) Bus::GetSignal<WatchingEyesChannel::OnEnableWatch>().Dispatch();
}

void WatchingEyesInvoker::TryWatch(Vec2 position) {
  if (Permitted()) Bus::GetSignal<WatchingEyesChannel::OnWatch>().Dispatch(position);
}

void WatchingEyesInvoker::TryDisableWatch() {
  if (Permitted()) Bus::GetSignal<WatchingEyesChannel::OnDisableWatch>().Dispatch();
}

void WatchingEyesStates::SetWatchStateFalse() {
  _watchState = false;
  if (_watchingEyes) _watchingEyes->DisableWatch();
}

// Applies the last signal heard, for instance after SetWatchStateTrue, which sets its flag but
// starts nothing itself.
void WatchingEyesStates::UpdateState() {
  if (!_watchingEyes) return;
  _currentState ? _watchingEyes->EnableWatch() : _watchingEyes->DisableWatch();
}

void WatchingEyesStates::OnEnable() {
  Bus::GetSignal<WatchingEyesChannel::OnEnableWatch>().AddListener(
      this, &WatchingEyesStates::OnEnableWatch);
  Bus::GetSignal<WatchingEyesChannel::OnDisableWatch>().AddListener(
      this, &WatchingEyesStates::OnDisableWatch);
}

void WatchingEyesStates::OnDisable() {
  Bus::GetSignal<WatchingEyesChannel::OnEnableWatch>().RemoveListener(
      this, &WatchingEyesStates::OnEnableWatch);
  Bus::GetSignal<WatchingEyesChannel::OnDisableWatch>().RemoveListener(
      this, &WatchingEyesStates::OnDisableWatch);
}

void WatchingEyesStates::OnEnableWatch() {
  // Noted even while _watchState is false, so that UpdateState can act on it later.
  _currentState = true;
  if (_watchState && _watchingEyes) _watchingEyes->EnableWatch();
}

void WatchingEyesStates::OnDisableWatch() {
  _currentState = false;
  if (_watchingEyes) _watchingEyes->DisableWatch();
}

// A missing stack refuses, just as an empty one does.
bool ObjectStackFilter::IsPermitted() {
  return _objectStack && !_objectStack->GetObjectsStack().empty();
}

}  // namespace Cooking
