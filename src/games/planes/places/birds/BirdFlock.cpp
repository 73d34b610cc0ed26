/*
 * Takes birds through a loop of following the plane and flying home, with one coroutine action at
 * a time. The flock's trigger closes itself and hands out targets; a bird's UpdateRoutine then
 * picks the action that fits its target, and a bird that is home again reports to
 * BirdStateChanged, which can reopen the trigger. Bird and flock point at each other, and the
 * bird's side of that link is cleared when the bird is disabled. The late-frame checks for plane
 * mode, height and distance do nothing until Init has cleared _isAway.
 */
#include "games/planes/places/birds/BirdFlock.h"

#include <algorithm>
#include <cmath>

#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"

namespace Planes::Birds {

using Environment::BirdMode;

namespace {

// Drops z, so headings and flight distances are reckoned in x and y alone.
Vec2 Flat(const SceneObject& object) { return Vec2(object.Position()); }

}  // namespace

void Bird::OnCreate() {
  if (!_flyingEntity) _flyingEntity = GetComponent<Environment::FlyingEntity>();
}

void Bird::Init(Ref<SceneObject> camera, float awayDistance) {
  _isAway = false;
  _cameraGo = camera;
  _awayDistance = awayDistance;
  _rndMotionMagnitude = Random::Range(_minMotionMagnitude, _maxMotionMagnitude);
  _rndMotionFrequency = Random::Range(_minMotionFrequency, _maxMotionFrequency);
  _planeBehaviour = LoadedPlane();
}

void Bird::OnEnable() {
  _updateRoutine.Stop();
  _updateRoutine = StartRoutine(UpdateRoutine());
  Object().SetLocalPosition({0, Object().LocalPosition().y, 0});
}

void Bird::OnDisable() {
  _updateRoutine.Stop();
  StopAction();
  _followCall.Stop();
  _birdFlock = nullptr;
  _target = nullptr;
}

void Bird::SetTarget(Ref<SceneObject> target) {
  if (target == _target) return;
  _target = target;
  OnTargetChanged();
}

bool Bird::StartAction(const std::function<Task<>()>& routine) {
  if (!IsActiveAndEnabled() || IsActionRun()) return false;
  // The function is called here and not kept. The lambdas passed in return a member coroutine that
  // takes its arguments by value, so nothing refers to a lambda once this line is done.
  _actionRoutine = StartRoutine(routine());
  return true;
}

void Bird::StopAction() {
  _actionRoutine.Stop();
  _followCall.Stop();
}

bool Bird::AllowedPlaneMode() const {
  if (!_planeBehaviour) return true;
  PlaneMode mode = _planeBehaviour->Mode();
  return mode != PlaneMode::Slave && mode != PlaneMode::Turbo;
}

bool Bird::IsInSkyRange() const {
  return !_birdFlock || _birdFlock->IsInRange(Object().Position());
}

Task<> Bird::UpdateRoutine() {
  co_await NextFrame();
  while (true) {
    if (!IsActionRun()) SelectNextAction();
    co_await NextFrame();
  }
}

void Bird::SelectNextAction() {
  if (_target) {
    // Each bird of the flock sets off a little after the one before it.
    if (!_followCall.IsRunning()) {
      // With the default 0.3 the first bird waits 0 s and the fourth 0.9 s. The running check
      // keeps the wait from starting over on each frame.
      _followCall = CallAfter(_targetFollowDelayCoeff * birdIndexInFlock,
                              [this] { StartFollowToTargetAction(); });
    }
  } else if (_birdFlock) {
    StartAction([this] { return MoveTo(_birdFlock->GetPosition(), _flyVelocity); });
  }
}

void Bird::StartFollowToTargetAction() {
  // The target may have been dropped by ForgetTarget, which leaves the delayed call running, so it
  // is looked at again here.
  if (_target) StartAction([this] { return FollowToTarget(); });
}

Task<> Bird::FollowToTarget() {
  if (!_flyingEntity) co_return;
  _flyingEntity->SetMode(BirdMode::Fly);
  for (float fraction = 0;;) {
    co_await NextFrame();
    if (!_target) co_return;
    Vec2 toTarget = Flat(*_target) - Flat(_flyingEntity->Object());
    _flyingEntity->SetDirectionTarget(toTarget);
    // Speed falls off near the anchor: by default 10 units away gives 5, and from 40 units on the
    // cap of 20 holds.
    _flyingEntity->SetVelocity(std::min(_followMaxVelocity, glm::length(toTarget) * _followFactor));
    fraction += Time::Delta() / _followDuration;
    if (fraction >= 1) {
      // Clearing the target is what makes SelectNextAction choose the flight home next.
      _target = nullptr;
      co_return;
    }
  }
}

Task<> Bird::MoveTo(Vec2 point, float velocity) {
  if (!_flyingEntity) co_return;
  _flyingEntity->SetMode(BirdMode::Fly);
  _flyingEntity->SetVelocityTarget(_flyVelocity);
  float distance = glm::distance(Flat(Object()), point);
  // Guards the division, and a velocity of 0 would leave the fraction at 0 for good. The flight is
  // timed, not ended by arrival: 8 units at velocity 4 give a rate of 0.5 and last 2 seconds.
  if (distance > 0 && velocity > 0) {
    float rate = velocity / distance;
    for (float fraction = 0; fraction < 1;) {
      co_await NextFrame();
      fraction += rate * Time::Delta();
      _flyingEntity->SetDirectionTarget(point - Flat(_flyingEntity->Object()));
    }
  }
  // Idle birds run MoveTo again and again, so only the change from out to home is reported.
  if (!_target && !atHome) {
    atHome = true;
    if (_birdFlock) _birdFlock->BirdStateChanged();
  }
}

void Bird::OnLateFrame() {
  if (_isAway) return;
  if (!AllowedPlaneMode() || !IsInSkyRange()) {
    _target = nullptr;
    if (_birdFlock) _birdFlock->FlyAwayImmediately();
  }
  if (_target && _planeBehaviour && _planeBehaviour->Mode() != PlaneMode::Autopilot) {
    float flutter =
        _rndMotionMagnitude * std::cos(static_cast<float>(Time::Now()) * _rndMotionFrequency);
    Object().SetPosition(Object().Position() + Vec3(flutter, 0, 0));
  }
  // Measured in three dimensions, so the camera's depth offset counts towards the distance.
  if (_cameraGo && glm::distance(_cameraGo->Position(), Object().Position()) >= _awayDistance)
    GoAway();
}

void Bird::GoAway() {
  // Set before the callbacks, so later frames don't report the same departure again.
  _isAway = true;
  if (_birdFlock) OnAway(_birdFlock);
  _onAway();
}

void BirdFlock::OnCreate() {
  _collider = GetComponent<CircleCollider>();
  if (_collider) _collider->SetRadius(_flockRadius);
  for (const Ref<Bird>& bird : birdAIs) {
    if (bird) bird->SetFlock(this);
  }
}

void BirdFlock::OnEnable() {
  for (const Ref<Bird>& bird : birdAIs) {
    if (!bird) continue;
    bird->Object().SetActive(true);
    // Has to be repeated on each enable, because Bird::OnDisable clears the link.
    bird->SetFlock(this);
  }
  if (_collider) _collider->SetEnabled(true);
}

void BirdFlock::OnDisable() {
  for (const Ref<Bird>& bird : birdAIs) {
    if (bird) bird->Object().SetActive(false);
  }
}

void BirdFlock::OnFirstFrame() {
  // The event is shared by all flocks; removing first keeps a single subscription for this one.
  PlaneLandingController::onLanding.RemoveAllOf(this);
  PlaneLandingController::onLanding.Add(this, &BirdFlock::ResetTarget);
}

void BirdFlock::OnDestroy() { PlaneLandingController::onLanding.RemoveAllOf(this); }

void BirdFlock::Init(Ref<SceneObject> camera, float awayDistance, Callback<Ref<BirdFlock>> onAway) {
  for (const Ref<Bird>& bird : birdAIs) {
    if (!bird) continue;
    bird->Init(camera, awayDistance);
    bird->OnAway = onAway;
  }
}

void BirdFlock::OnTriggerEnter(Collider& other) {
  if (birdAIs.empty() || !_collider || !_collider->IsEnabled()) return;
  if (other.Object().Tag() != _playerTag) return;
  _collider->SetEnabled(false);
  Ref<PlaneBehaviour> plane = LoadedPlane();
  Ref<PlaneController> controller = plane ? plane->Controller() : nullptr;
  if (!controller) return;
  controller->currentBirdFlock = &Object();
  Ref<SceneObject> anchors = controller->anchorPoint;
  if (!anchors) return;
  // With 3 anchors and 5 birds, the first three go. The other two keep atHome true and so don't
  // hold up BirdStateChanged.
  int count = std::min(anchors->ChildCount(), static_cast<int>(birdAIs.size()));
  for (int index = 0; index < count; ++index) {
    const Ref<Bird>& bird = birdAIs[index];
    if (!bird) continue;
    bird->SetTarget(anchors->Child(index));
    bird->birdIndexInFlock = index;
    bird->atHome = false;
  }
}

void BirdFlock::BirdStateChanged() {
  for (const Ref<Bird>& bird : birdAIs) {
    if (bird && !bird->atHome) return;
  }
  if (_collider) _collider->SetEnabled(true);
}

Vec2 BirdFlock::GetPosition() const {
  float angle = Random::Range(0.0f, 6.2831855f);
  // The radius is drawn evenly, so points lie denser towards the centre; a radius of 10 gives
  // distances from 1 to 10.
  float radius = Random::Range(0.1f * _flockRadius, _flockRadius);
  return Flat(Object()) + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

void BirdFlock::ResetTarget() {
  for (const Ref<Bird>& bird : birdAIs) {
    // SetTarget also stops the running action and a pending start, whereas a bird already without
    // a target flies on undisturbed.
    if (bird) bird->SetTarget(nullptr);
  }
}

void BirdFlock::FlyAwayImmediately() {
  for (const Ref<Bird>& bird : birdAIs) {
    if (bird) bird->ForgetTarget();
  }
}

}  // namespace Planes::Birds
