/*
 * Moves birds and other creatures that flee the player, in two layers. The bodies turn, ease their
 * speed and step along their heading each frame; the creatures run one routine at a time, which
 * sets the body's mode, speed and direction. A trigger hit records the player as the target, and
 * the choice of the next routine depends on whether there is one. Fleeing ends by clearing that
 * target, which sends the creature back to wandering or home.
 */
#include "games/planes/environment/FlyingEntities.h"

#include <cmath>

#include "engine/physics/colliders/Collider.h"

namespace Planes::Environment {

namespace {

Vec2 PositionOf(const Component& component) { return component.Object().Position(); }

}  // namespace

// The share of the remaining gap to close this frame: factor 5 at 0.02 seconds gives 0.1. The cap
// at 1 keeps a long frame from overshooting the target.
float FlyingBody::Ease(float factor) { return std::clamp(factor * Time::Delta(), 0.0f, 1.0f); }

void FlyingBody::EaseSpeed() {
  _velocity += (_velocityTarget - _velocity) * Ease(_accelerationFactor);
}

void FlyingBody::MoveBy(Vec2 step) {
  Vec3 at = Object().Position();
  Object().SetPosition({at.x + step.x, at.y + step.y, at.z});
}

void FlyingEntity::OnFrame() {
  if (_mode == BirdMode::None) return;
  // The rotation about z that points the body's x axis along the target.
  float degrees = _directionTarget == Vec2(0)
                      ? 0
                      : glm::degrees(std::atan2(_directionTarget.y, _directionTarget.x));
  Quat wanted = glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
  Object().SetLocalRotation(
      glm::slerp(Object().LocalRotation(), wanted, Ease(_angularVelocityFactor)));
  // The heading comes from the rotation reached so far, not from the target, so the body flies a
  // curve while it turns.
  _direction = Vec2(Object().LocalRotation() * Vec3(1, 0, 0));
  // Upright when heading left.
  Object().SetLocalScale({1, _direction.x > 0 ? 1 : -1, 1});
  // Modes other than None and Fly turn on the spot.
  if (_mode != BirdMode::Fly) return;
  EaseSpeed();
  if (_velocity != 0) MoveBy(_direction * _velocity * Time::Delta());
}

float FlyingEntityLinear::Angle(Vec2 v) {
  // With x before y the angle runs clockwise from straight up: (0, 1) gives 0, (1, 0) gives 90 and
  // (-1, 0) gives -90, returned as 270.
  float degrees = glm::degrees(std::atan2(v.x, v.y));
  return v.x < 0 ? degrees + 360 : degrees;
}

void FlyingEntityLinear::Tilt(float towards) {
  // Without wrapping: from 350 to 10 it sweeps back through 180.
  _zAngle += (towards - _zAngle) * Ease(_angularVelocityFactor);
  // Negated because _zAngle grows clockwise while a positive turn about z is counter-clockwise.
  Object().SetLocalRotation(glm::angleAxis(glm::radians(-_zAngle), Vec3(0, 0, 1)));
}

void FlyingEntityLinear::OnFrame() {
  if (_mode == FlyMode::None) return;
  UpdateDirection();
  if (_mode == FlyMode::FlyAway) {
    Tilt(Angle(_direction));
    EaseSpeed();
    if (_velocity == 0) return;
    MoveBy(_direction * _velocity * Time::Delta());
    _stopped = false;
  } else if (_mode == FlyMode::FlyHome) {
    Tilt(0);
    EaseSpeed();
    if (_velocity == 0) return;
    // Within reach it halts rather than stepping past home and back. This also keeps a zero vector
    // from normalize below.
    if (glm::length(_direction) <= HomeReach) {
      _stopped = true;
      return;
    }
    _stopped = false;
    MoveBy(glm::normalize(_direction) * _velocity * Time::Delta());
  }
}

void FleeingCreature::SetTarget(Ref<SceneObject> target) {
  if (target == _target) return;
  _target = target;
  OnTargetChanged();
}

bool FleeingCreature::StartAction(const std::function<Task<>()>& routine) {
  // A running action is never replaced; a caller that wants to interrupt must call StopAction
  // first.
  if (IsActionRun()) return false;
  _action = StartRoutine(routine());
  return true;
}

bool FleeingCreature::StopAction() {
  bool running = IsActionRun();
  _action.Stop();
  return running;
}

bool FleeingCreature::IsPlayer(const Collider& other) const {
  return other.Object().Tag() == _playerTag;
}

Task<> FleeingCreature::FleeForAWhile() {
  for (float fraction = 0; _target;) {
    co_await NextFrame();
    if (!_target) co_return;
    // Counts up to 1 over _flingAwayDuration: with 2 seconds, a frame of 0.02 adds 0.01.
    fraction += Time::Delta() / _flingAwayDuration;
    if (fraction >= 1) {
      // Set directly, so OnTargetChanged is not called when the flight simply runs out.
      _target = nullptr;
      co_return;
    }
  }
}

void JitteryEntity::SelectNextAction() {
  if (IsActionRun()) return;
  if (!_target)
    StartAction([this] { return MoveTo(GetPosition(), _flyVelocity); });
  else
    StartAction([this] { return FlyAway(); });
}

Vec2 JitteryEntity::GetPosition() const {
  float angle = Random::Range(0.0f, 2 * glm::pi<float>());
  // The point lies in a ring around home: with an area radius of 10, between 1 and 10 away.
  float radius = Random::Range(0.1f * _areaRadius, _areaRadius);
  return _homePosition + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

Task<> JitteryEntity::MoveTo(Vec2 point, float velocity) {
  if (_flyingEntity) {
    _flyingEntity->SetMode(BirdMode::Fly);
    _flyingEntity->SetVelocityTarget(_flyVelocity);
  }
  float distance = glm::distance(PositionOf(*this), point);
  if (distance <= 0 || velocity <= 0) co_return;
  // The routine is timed, not measured: 10 units at velocity 5 give a rate of 0.5 and end after 2
  // seconds, wherever the body is by then. The body does the moving; this loop only keeps it
  // aimed.
  float rate = velocity / distance;
  for (float fraction = 0; fraction < 1;) {
    co_await NextFrame();
    fraction += rate * Time::Delta();
    if (_flyingEntity) _flyingEntity->SetDirectionTarget(point - PositionOf(*_flyingEntity));
  }
}

Task<> JitteryEntity::FlyAway() {
  if (_flyingEntity && _target) {
    _flyingEntity->SetMode(BirdMode::Fly);
    _flyingEntity->SetVelocity(_flyingAwayVelocity);
    // From the target to the body, so straight away from the player. It is taken once, and the
    // heading does not follow the player's later moves.
    _flyingEntity->SetDirectionTarget(PositionOf(*_flyingEntity) - Vec2(_target->Position()));
  }
  co_await FleeForAWhile();
}

void JitteryEntity::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) SetTarget(&other.Object());
}

void StaticEntity::OnEnable() {
  // Placed first, so that the world position read next is that of home and not of where the last
  // flight ended.
  Object().SetLocalPosition({_homeLocalPosition, 0});
  _homePosition = Object().Position();
}

void StaticEntity::OnFirstFrame() {
  _collider = GetComponent<Collider>();
  if (Ref<Animator> animator = GetComponent<Animator>()) {
    // Neighbours do not move in step.
    AnimatorStateInfo state = animator->CurrentState();
    if (!state.name.empty()) animator->PlayFrom(std::string(state.name), Random::Value());
  }
  if (Ref<SceneObject> parent = Object().Parent())
    spObject = parent->GetComponentInParent<Spawning::SpawnedObjectBase>(Search::All);
}

void StaticEntity::OnDisable() {
  StopAction();
  if (_flyingEntity) _flyingEntity->SetMode(FlyMode::None);
  _target = nullptr;
}

void StaticEntity::OnFrame() {
  // A limit of 0.1 or less turns the distance check off, and _canHit keeps its value.
  if (_maxOffsetDistance > 0.1f) {
    _distance = glm::distance(_homePosition, PositionOf(*this));
    _canHit = _distance <= _maxOffsetDistance;
  }
  if (_flyingEntity && _flyingEntity->Stopped()) onIdle();
  if (IsActionRun()) return;
  if (!_target)
    StartAction([this] { return MoveHome(_homePosition, _flyVelocity); });
  else
    StartAction([this] { return FlyAway(); });
}

void StaticEntity::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other) || !_canHit) return;
  // A second hit restarts the pause; the earlier timer would otherwise end it too soon.
  _unPause.Stop();
  // Ends a flight home at once, so that the next OnFrame finds no action, sees the target and
  // starts FlyAway.
  StopAction();
  SetTarget(&other.Object());
  if (spObject) spObject->SetPauseAway(true);
  _unPause = CallAfter(PauseAwaySeconds, [this] { UnPauseAway(); });
}

void StaticEntity::UnPauseAway() {
  if (spObject) spObject->SetPauseAway(false);
}

Task<> StaticEntity::MoveHome(Vec2 point, float velocity) {
  if (!_flyingEntity) co_return;
  _flyingEntity->SetMode(FlyMode::FlyHome);
  _flyingEntity->SetVelocity(velocity);
  float distance = glm::distance(PositionOf(*this), point);
  if (!_flyingEntity->Stopped()) onFlyHome();
  _flyingEntity->SetDirectionTarget(point - PositionOf(*_flyingEntity));
  // Already home, or with no speed, there is no rate to compute; the action just lasts one frame
  // before OnFrame picks again.
  if (distance <= 0 || velocity <= 0) {
    co_await NextFrame();
    co_return;
  }
  float rate = velocity / distance;
  for (float fraction = 0; fraction < 1;) {
    co_await NextFrame();
    fraction += rate * Time::Delta();
    _flyingEntity->SetDirectionTarget(point - PositionOf(*_flyingEntity));
  }
}

Task<> StaticEntity::FlyAway() {
  if (!_flyingEntity || !_target) co_return;
  _flyingEntity->SetMode(FlyMode::FlyAway);
  onFlyAway();
  _flyingEntity->SetVelocity(_flyingAwayVelocity);
  _flyingEntity->SetDirectionTarget(PositionOf(*_flyingEntity) - Vec2(_target->Position()));
  co_await FleeForAWhile();
}

void PathWaypoints::OnFirstFrame() {
  _wayPointsPosition.clear();
  for (const Ref<SceneObject>& point : _wayPoints) {
    // Empty entries are skipped and positions are copied once, so points moved later do not bend
    // the path.
    if (point) _wayPointsPosition.push_back(point->Position());
  }
  Process();
}

void PathWaypoints::Process() {
  if (_wayPointsPosition.empty()) return;
  Tweens::Path(&Object(), _wayPointsPosition, PathSeconds, Tweens::PathType::CatmullRom);
}

}  // namespace Planes::Environment
