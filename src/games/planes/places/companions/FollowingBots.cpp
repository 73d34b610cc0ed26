/*
 * Flies a companion alongside the plane for a limited time and then returns it to its spawn area.
 * BotSpawnArea releases the bot and calls Init, which after a delay starts SecondaryCycle. That
 * coroutine picks new angles and times the departure, while OnFrame eases distance, angle,
 * position and rotation towards the values it set. Flock spawning is interrupted when the bot
 * joins and released in ResetBot, which also runs when the bot is disabled. The drone, phoenix and
 * fox override single steps and call the base version where they build on it.
 */
#include "games/planes/places/companions/FollowingBots.h"

#include <algorithm>
#include <cmath>

#include "games/planes/vehicles/FollowingObjectsSpawner.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneController.h"

namespace Planes::Bots {

namespace {

void InterruptFlocks(bool interrupted) {
  if (Ref<FollowingObjectsSpawner> spawner = FollowingObjectsSpawner::instance)
    spawner->isSpawnInterrupted = interrupted;
}

// The ellipse about the plane, half as high as it is wide.
Vec3 OffsetAt(float angle, float distance) {
  // At distance 4, angle 0 gives (4, 0) and a quarter turn gives (0, 2). Angles are in radians.
  return {distance * std::cos(angle), distance * 0.5f * std::sin(angle), 0};
}

}  // namespace

void FollowingBot::OnCreate() {
  _botAnimator = GetComponent<Animator>();
  _initWait = _initDelay;
  _despawnWait = _despawnDelay;
  _offsetWait = _offsetUpdateDelay;
}

void FollowingBot::Init() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  _target = plane ? &plane->Object() : nullptr;
  _joining.Stop();
  _joining = StartRoutine(DelayedInit());
}

Task<> FollowingBot::DelayedInit() {
  co_await Seconds(_initWait);
  // Looked up again because the plane may have changed or gone during the wait; with none, the bot
  // stays uninitialised and OnFrame does nothing.
  Ref<PlaneBehaviour> plane = LoadedPlane();
  if (!plane) co_return;
  if (Ref<PlaneController> controller = plane->Controller())
    controller->currentFollowingBot = &Object();
  _spawnAngle = Random::Range(_minSpawnAngle, _maxSpawnAngle);
  InterruptFlocks(true);
  Vec3 at = Object().Position(), planeAt = plane->Object().Position();
  if (_spawnOutside) {
    _currentDistance = _spawnDistance;
    _desiredDistance = _nearestDistance;
    SetSpawnPos();
  } else {
    _currentDistance = glm::distance(Vec2(at), Vec2(planeAt));
    _desiredDistance = _nearestDistance;
    // A bot 3 to the right and 4 above has distance 5 and cosine 0.6, about 0.93 radians. At
    // distance 0 the cosine is taken as 1, and the clamp keeps rounding from handing acos a value
    // outside its domain.
    float cosine = _currentDistance > 0 ? (at.x - planeAt.x) / _currentDistance : 1;
    _currentOffsetAngle = _desiredOffsetAngle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
  }
  _cycle = StartRoutine(SecondaryCycle());
  _intialized = true;
}

void FollowingBot::SetSpawnPos() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  Vec3 planeAt = plane ? plane->Object().Position() : Object().Position();
  _spawnPosition = {planeAt.x + _spawnDistance * std::cos(_spawnAngle),
                    planeAt.y + _spawnDistance * std::sin(_spawnAngle), 0};
  Object().SetPosition(_spawnPosition);
  // The orbit starts from the spawn angle, so the bot closes in from the side where it appeared.
  _currentOffsetAngle = _spawnAngle;
}

Task<> FollowingBot::SecondaryCycle() {
  // The lifetime is checked only between waits: with a lifetime of 10 s and a wait of 4 s, the bot
  // leaves at about 12 s.
  while (_botLifetime >= _elapsedTime) {
    co_await Seconds(_offsetWait);
    GenerateOffset();
  }
  FlyAway();
  co_await Seconds(_despawnWait);
  ResetBot();
}

void FollowingBot::GenerateOffset() {
  _desiredOffsetAngle = Random::Range(_minOffsetAngle, _maxOffsetAngle);
  _desiredOffset = OffsetAt(_desiredOffsetAngle, _currentDistance);
}

void FollowingBot::FlyAway() {
  _timeElapsed = true;
  // UpdateDistance now widens the orbit little by little, and the cycle's _despawnWait is the time
  // it has for that before ResetBot.
  _desiredDistance = _despawnDistance;
  SetFinalOffset();
}

void FollowingBot::SetFinalOffset() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  bool low = plane && plane->Object().Position().y < _minPlaneHeight;
  _desiredOffsetAngle = _despawnAngle + (low ? 45 : 0);
}

void FollowingBot::FlyAwayImmediately() {
  if (_botLifetime <= _elapsedTime) return;
  // The cycle sees this only after its current wait, by which time OnFrame has carried the elapsed
  // time past the lifetime. The check above makes repeated calls harmless.
  _elapsedTime = _botLifetime;
  _target = nullptr;
  _flyAwayTarget = Object().Position();
}

void FollowingBot::OnFrame() {
  if (!_intialized) return;
  if (!_timeElapsed) {
    _targetVelocity = _flightAwayVelocity;
  } else if (Ref<PlaneBehaviour> plane = LoadedPlane()) {
    _targetVelocity = plane->Velocity();
  }
  UpdateDistance();
  UpdatePosition();
  if (!_timeElapsed) UpdateRotation();
  _elapsedTime += Time::Delta();
}

void FollowingBot::UpdateDistance() {
  // Closes a share of the gap: from 10 towards 4 with a step of 0.02 s, the distance becomes 9.88.
  // The clamp stops a long frame from overshooting.
  _currentDistance += (_desiredDistance - _currentDistance) * std::clamp(Time::Delta(), 0.0f, 1.0f);
}

void FollowingBot::UpdatePosition() {
  // With a target, this is the share of the gap covered this frame; without one, it scales a step
  // along the last known direction.
  float t = std::clamp(Time::Delta() * _targetVelocity * _speedMultiplier, 0.0f, 1.0f);
  Vec3 at = Object().Position();
  if (_target)
    Object().SetPosition(glm::mix(at, _target->Position() + _currentOffset, t));
  else
    Object().SetPosition(at + t * _directionVector);
  // Runs after the move, so each frame flies towards the offset worked out the frame before.
  UpdateOffset();
}

void FollowingBot::UpdateOffset() {
  UpdateOffsetAngle();
  _currentOffset = OffsetAt(_currentOffsetAngle, _currentDistance);
}

void FollowingBot::UpdateOffsetAngle() {
  float step = Time::Delta() * _offsetChangeMultiplier;
  // Goes along the number line, not the shorter way round: from 0.2 to 6 it climbs through 3.
  if (_currentOffsetAngle > _desiredOffsetAngle)
    _currentOffsetAngle -= step;
  else if (_currentOffsetAngle < _desiredOffsetAngle)
    _currentOffsetAngle += step;
}

void FollowingBot::FetchPlaneDirection() {
  if (Ref<PlaneBehaviour> plane = LoadedPlane()) _directionVector = plane->Direction();
}

void FollowingBot::TurnTowards(float extraDegrees, float rate) {
  _lookAngle = glm::degrees(std::atan2(_directionVector.y, _directionVector.x)) + extraDegrees;
  _targetRotation = glm::angleAxis(glm::radians(_lookAngle), Vec3(0, 0, 1));
  float share = std::clamp(Time::Delta() * rate, 0.0f, 1.0f);
  // Slerp takes the shorter arc, so crossing from 359 to 1 degree turns by 2.
  Object().SetRotation(glm::slerp(Object().Rotation(), _targetRotation, share));
}

void FollowingBot::UpdateRotation() {
  FetchPlaneDirection();
  TurnTowards(0, TurnRate);
}

void FollowingBot::OnDisable() {
  // SetActive(false) inside ResetBot leads back here; the flag stops a second reset.
  if (!_resetting) ResetBot();
}

void FollowingBot::ResetBot() {
  _resetting = true;
  _joining.Stop();
  _cycle.Stop();
  _elapsedTime = 0;
  _timeElapsed = false;
  if (botSpawnArea) {
    Object().SetParent(botSpawnArea);
    Object().SetPosition(botSpawnArea->Position());
  }
  InterruptFlocks(false);
  _intialized = false;
  if (_botAnimator) _botAnimator->Rebind();
  Object().SetActive(false);
  _resetting = false;
}

void FlyingDrone::Init() {
  FollowingBot::Init();
  if (_botAnimator) _botAnimator->SetTrigger(_initTrigger);
}

void FlyingDrone::FlyAway() {
  FollowingBot::FlyAway();
  if (_botAnimator && _currentOrientation != -1) _botAnimator->SetTrigger(_brakeTrigger);
}

void FlyingDrone::UpdateRotation() {
  // The way the plane flew last frame decides; the turn towards a left heading is slower.
  if (_directionVector.x > 0) {
    FetchPlaneDirection();
    TurnTowards(0, TurnRate);
    _currentOrientation = 1;
  } else {
    FetchPlaneDirection();
    // Flying left, (-1, 0) reads as 180 degrees, and the extra 180 makes a full turn, which keeps
    // the drone upright; the animator is told the heading instead.
    TurnTowards(180, 1);
    _currentOrientation = -1;
  }
  if (_botAnimator) _botAnimator->SetInt(_orientation, _currentOrientation);
}

void FlyingPhoenix::UpdateRotation() {
  // Has to come first, since it refreshes the direction read below. Straight up or down, with x at
  // 0, counts as left.
  FollowingBot::UpdateRotation();
  _currentOrientation = _directionVector.x > 0 ? 1 : -1;
  if (_botAnimator && _botAnimator->GetInt(_orientation) != _currentOrientation) {
    _botAnimator->SetTrigger(_turnTrigger);
    _botAnimator->SetInt(_orientation, _currentOrientation);
  }
}

void FoxOnPlane::UpdateDistance() {
  FollowingBot::UpdateDistance();
  // Tested after the distance has moved: with a desired distance of 3 and an offset of 0.5, the
  // greeting comes at 3.5 or nearer.
  if (!_hasGreeted && _currentDistance <= _desiredDistance + _greetingDistanceOffset) {
    _hasGreeted = true;
    if (_foxAnimator) _foxAnimator->SetTrigger(_greetingTrigger);
  }
}

void FoxOnPlane::UpdateRotation() {
  FollowingBot::UpdateRotation();
  int direction = _directionVector.x > 0 ? 1 : -1;
  if (_botAnimator && _botAnimator->GetInt(MoveDirection) != direction)
    _botAnimator->SetInt(MoveDirection, direction);
}

void BotSpawnArea::OnEnable() {
  _isTriggered = false;
  if (!_bot) return;
  _botInstance = _bot->GetComponent<FollowingBot>();
  if (_botInstance) _botInstance->SetSpawnArea(&Object());
  _bot->SetParent(&Object());
  // A bot that spawns inside waits in view, while one that spawns outside stays off until the
  // trigger. An object without a FollowingBot is switched on too, but the trigger ignores it.
  _bot->SetActive(!_botInstance || !_botInstance->IsSpawningOutside());
}

void BotSpawnArea::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != _playerTag || !_botInstance) return;
  // _isTriggered covers the delay before the bot counts as initialised, and blocks another start
  // after its return until the area is enabled again.
  if (_botInstance->IsInitalized() || _isTriggered) return;
  if (_botInstance->IsSpawningOutside()) _bot->SetActive(true);
  // Detached so that the area's own movement no longer carries the bot; ResetBot attaches it
  // again.
  _bot->SetParent(nullptr);
  _botInstance->Init();
  _isTriggered = true;
}

}  // namespace Planes::Bots
