/*
 * Runs the plane as a state machine over PlaneMode. SetMode stores the mode and lets OnModeChanged
 * set the target speed, trail and camera; OnFrame then eases rotation and speed toward their
 * targets. Within a frame the order matters: the heading is turned first, the facing is judged
 * from it, LimitAngle may flatten it, and Move travels along the result. EnablePlane and
 * DisablePlane bundle mode, speed and manual control for callers that hand the plane over.
 */
#include "games/planes/vehicles/PlaneBehaviour.h"

#include <cmath>

#include "core/signals/Signals.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/trail/TrailController.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneManualModeController.h"

namespace Planes {

using Vehicles::AirVehicleFlyingState;
namespace Messaging = Vehicles::Messaging;

namespace {

const AnimationName MoveLeft("MoveLeft"), MoveRight("MoveRight"), FlipLeft("FlipLeft"),
    FlipRight("FlipRight"), Chassis("Chassis"), Status("FlightStatus");

const Vec3 Right{1, 0, 0}, Left{-1, 0, 0}, Up{0, 1, 0}, Down{0, -1, 0};

// The turn about z that points the x axis along `direction`.
Quat LookAlong(Vec3 direction) {
  if (direction.x == 0 && direction.y == 0) return Quat(1, 0, 0, 0);
  // Only the angle counts, not the length: (0, 1) gives 90 degrees and (-0.5, 0.5) gives 135, so
  // callers need not normalise.
  float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
  return FromEuler({0, 0, degrees});
}

}  // namespace

void PlaneBehaviour::OnCreate() {
  _latest = this;
  _planeController = GetComponent<PlaneController>();
  _trailController = GetComponent<TrailController>();
  _manualModeController = GetComponent<PlaneManualModeController>();
  _animator = GetComponent<Animator>();
  _mode = PlaneMode::None;
  _orientation = PlaneOrientation::Right;
  // Keeps the configured floor, because SetMinY can move _minY during the flight.
  _startMinY = _minY;
  _canFlip = true;
}

void PlaneBehaviour::OnDestroy() {
  _flightStatusChanged.RemoveAll();
  _chassisStateChanged.RemoveAll();
}

void PlaneBehaviour::SetMode(PlaneMode mode) {
  if (mode == _mode) return;
  PlaneMode previous = _mode;
  // Stored before the call, since OnModeChanged reads the new mode from the field and gets only
  // the old one as an argument.
  _mode = mode;
  OnModeChanged(previous);
}

void PlaneBehaviour::OnModeChanged(PlaneMode previous) {
  Ref<PlaneCameraOperator> cameraOperator =
      _planeController ? _planeController->cameraOperator : nullptr;
  if (_trailController) {
    _trailController->SetIsTrail(_mode == PlaneMode::Manual || _mode == PlaneMode::Turbo);
  }
  switch (_mode) {
    case PlaneMode::Autopilot:
      _velocityTarget = _normalVelocity;
      break;
    case PlaneMode::Manual:
      // Time spent flying against the facing in an earlier mode must not count toward a flip in
      // this one.
      _changeDirectionTime = 0;
      _velocityTarget = _manualModeVelocity;
      if (cameraOperator) cameraOperator->PlayForward();
      break;
    case PlaneMode::Turn:
      // Sets the speed itself as well as its target, so the turn starts at full turn speed without
      // easing.
      _velocity = _velocityTarget = _turnVelocity;
      // The side it is about to face.
      if (_animator) {
        _animator->SetTrigger(_orientation == PlaneOrientation::Left ? MoveRight : MoveLeft);
      }
      break;
    case PlaneMode::Turbo:
      _velocityTarget = _turboModeVelocity;
      if (cameraOperator) cameraOperator->PlayTurbo();
      break;
    // Neither mode touches the target speed; it stays as it was or as the caller sets it.
    case PlaneMode::None:
    case PlaneMode::Slave:
      break;
  }
  // Going on to Turbo skips this, because playing the camera backward would follow directly on the
  // PlayTurbo just started above.
  if (previous == PlaneMode::Manual && _mode != PlaneMode::Turbo) {
    if (_trailController) _trailController->SetIsTrail(false);
    if (cameraOperator) cameraOperator->PlayBackward();
  }
}

void PlaneBehaviour::OnFrame() {
  switch (_mode) {
    case PlaneMode::None:
      break;
    case PlaneMode::Slave:
      UpdateDirection();
      UpdateOrientation();
      LimitAngle();
      Move(SlaveEasing);
      // Held back until an Autopilot or Manual frame has run, so a Slave stretch before that
      // leaves the last reported state standing.
      if (_canSetNoneState) SetFlyingState(AirVehicleFlyingState::None);
      break;
    case PlaneMode::Autopilot:
      // Rewritten every frame, so a target set from outside has no effect in this mode.
      _directionTarget = _orientation == PlaneOrientation::Right ? Right : Left;
      UpdateDirection();
      UpdateOrientation();
      LimitAngle();
      Move(_deaccelerationFactor);
      _canSetNoneState = true;
      SetFlyingState(AirVehicleFlyingState::CalmFlying);
      break;
    case PlaneMode::Manual:
      UpdateDirection();
      UpdateOrientation();
      LimitAngle();
      Move(_accelerationFactor);
      _canSetNoneState = true;
      SetFlyingState(ClassifyManualFlight());
      break;
    case PlaneMode::Turn:
      UpdateDirection();
      TurnAround();
      // TurnAround has already switched to Autopilot, so this step eases from the turn speed
      // toward the normal one.
      Move(SlaveEasing);
      SetFlyingState(ClassifyManualFlight());
      break;
    case PlaneMode::Turbo:
      UpdateDirection();
      UpdateOrientation();
      LimitAngle();
      Move(_accelerationFactor);
      SetFlyingState(AirVehicleFlyingState::Turbo);
      break;
  }
}

void PlaneBehaviour::SetDirection(Vec3 direction) {
  Object().SetLocalRotation(LookAlong(direction));
  // Read back from the rotation, which makes it a unit vector whatever the length of the argument.
  _direction = Object().LocalRotation() * Right;
}

void PlaneBehaviour::UpdateDirection() {
  Quat target = LookAlong(_directionTarget);
  Quat now = Object().LocalRotation();
  // The shorter way round.
  if (glm::dot(now, target) < 0) target = -target;
  // Covers a share of the remaining angle: with a factor of 4, a frame of 0.02 s closes 8 percent
  // of it. The clamp stops a long frame from swinging past the target.
  Object().SetLocalRotation(
      glm::normalize(glm::slerp(now, target, Clamp01(Time::Delta() * _angularVelocityFactor))));
  _direction = Object().LocalRotation() * Right;
}

void PlaneBehaviour::UpdateOrientation() {
  float angle = Object().Angles().z;
  float threshold = _thresholdDirectionAngle;
  // With a threshold of 63, a plane facing left counts as flying right below 63 or above 297
  // degrees, and one facing right counts as flying left between 117 and 243. Steep headings in
  // between belong to neither side, so they keep the facing and restart the timer.
  if (_orientation == PlaneOrientation::Left && (angle < threshold || angle > 360 - threshold)) {
    StepTowardFacing(PlaneOrientation::Right);
  } else if (_orientation == PlaneOrientation::Right && angle > 180 - threshold &&
             angle < 180 + threshold) {
    StepTowardFacing(PlaneOrientation::Left);
  } else {
    _changeDirectionTime = 0;
  }
}

void PlaneBehaviour::StepTowardFacing(PlaneOrientation facing) {
  _changeDirectionTime += Time::Delta();
  // The time keeps adding up while flips are barred, so one can come on the first frame they are
  // allowed again unless the timer was reset meanwhile.
  if (_changeDirectionTime < _changeDirectionDelay || !_canFlip) return;
  _orientation = facing;
  _changeDirectionTime = 0;
  // The facing has changed by now even without an animator; only the signal, trail and animation
  // depend on one.
  if (!_animator) return;
  Signals::Get<Messaging::Hero::HeroAnimationSignal>().Dispatch(Vehicles::HeroAnimationType::Flip);
  RestartTrail();
  _animator->SetTrigger(facing == PlaneOrientation::Left ? FlipLeft : FlipRight);
}

void PlaneBehaviour::RestartTrail() {
  if (!_trailController) return;
  _trailController->SetIsTrail(false);
  _trailController->SetIsTrail(true);
}

void PlaneBehaviour::TurnAround() {
  bool facedLeft = _orientation == PlaneOrientation::Left;
  // Snaps to level flight the other way, dropping any climb or dive.
  Object().SetRotation(FromEuler({0, 0, facedLeft ? 0.f : 180.f}));
  _direction = Object().LocalRotation() * Right;
  // Autopilot takes its target from the facing, so without this change it would steer the plane
  // back again.
  _orientation = facedLeft ? PlaneOrientation::Right : PlaneOrientation::Left;
  SetMode(PlaneMode::Autopilot);
}

void PlaneBehaviour::LimitAngle() {
  float y = Object().Position().y;
  float d = _thresholdDeltaY;
  bool right = _direction.x > 0;
  // Only a climbing plane is held back; one heading down may leave the band freely.
  if (y >= _maxY - d && _direction.y > 0) {
    // The steepest climb allowed shrinks from vertical at the band's lower edge to level at the
    // ceiling. With a ceiling of 104 and a depth of 5, a height of 101.5 gives t = 0.5, a limit of
    // 45 degrees. A depth of 0 means level at once and avoids the division.
    float t = d > 0 ? Clamp01((y - _maxY + d) / d) : 1;
    Vec3 threshold = LerpUnclamped(Up, right ? Right : Left, t);
    float cross = Cross2dNorm(threshold, _direction);
    // The sign tells on which side of the limit the heading lies; steeper is counterclockwise when
    // flying right and clockwise when flying left, hence the two tests.
    if (right ? cross > 0 : cross < 0) {
      SetDirection(threshold);
    }
    return;
  }
  if (y <= _minY + d && _direction.y < 0) {
    // The same narrowing for a dive, mirrored: with a floor of -3, a height of -0.5 also gives 45
    // degrees.
    float t = d > 0 ? Clamp01((_minY + d - y) / d) : 1;
    Vec3 threshold = LerpUnclamped(Down, right ? Right : Left, t);
    float cross = Cross2dNorm(threshold, _direction);
    if (right ? cross < 0 : cross > 0) SetDirection(threshold);
  }
}

void PlaneBehaviour::Move(float easing) {
  float dt = Time::Delta();
  // From 4 toward 12 with an easing of 2.5, a frame of 0.02 s adds 5 percent of the gap, giving
  // 4.4. The clamp prevents overshoot on long frames.
  _velocity += (_velocityTarget - _velocity) * Clamp01(dt * easing);
  _direction = Object().LocalRotation() * Right;
  Vec3 at = Object().Position() + _direction * _velocity * dt;
  // std::clamp needs its bounds in order; if the floor is raised above the ceiling, the floor
  // wins.
  at.y = std::clamp(at.y, _minY, std::max(_minY, _maxY));
  Object().SetPosition(at);
}

AirVehicleFlyingState PlaneBehaviour::ClassifyManualFlight() const {
  // Speed is judged before angle, so with a manual speed of 12 a plane slower than 10 is calm even
  // in a dive.
  if (_velocity < _manualModeVelocity - ManualCalmMargin) return AirVehicleFlyingState::CalmFlying;
  float angle = Object().LocalAngles().z;
  if (IsPlaneInclinedDown(angle)) return AirVehicleFlyingState::Falling;
  if (IsPlaneInclinedUp(angle)) return AirVehicleFlyingState::Climbing;
  return AirVehicleFlyingState::Manual;
}

bool PlaneBehaviour::IsPlaneInLeftSegment(float zAngle) const {
  return _orientation == PlaneOrientation::Left &&
         (zAngle < _thresholdDirectionAngle || zAngle > 360 - _thresholdDirectionAngle);
}

bool PlaneBehaviour::IsPlaneRightSegment(float zAngle) const {
  return _orientation == PlaneOrientation::Right && zAngle > 180 - _thresholdDirectionAngle &&
         zAngle < 180 + _thresholdDirectionAngle;
}

void PlaneBehaviour::SetOrientation(int direction) {
  _orientation = direction < 1 ? PlaneOrientation::Left : PlaneOrientation::Right;
}

void PlaneBehaviour::PlayDirectionAnimation(int direction) {
  if (_animator) _animator->Play(direction < 1 ? MoveLeft : MoveRight);
}

bool PlaneBehaviour::FlightStatus() const { return _animator && _animator->GetBool(Status); }

void PlaneBehaviour::SetFlightStatus(bool flying) {
  // The animator holds the status, so without one nothing is stored and no event is raised.
  if (!_animator || FlightStatus() == flying) return;
  _animator->SetBool(Status, flying);
  _flightStatusChanged();
}

// Only asks the animator; _chassisState and its event change through ChangeChassisState.
void PlaneBehaviour::ShowChassis() {
  if (_animator) _animator->SetBool(Chassis, true);
}

void PlaneBehaviour::HideChassis() {
  if (_animator) _animator->SetBool(Chassis, false);
}

void PlaneBehaviour::ChangeChassisState(bool out) {
  if (out == _chassisState) return;
  _chassisState = out;
  _chassisStateChanged();
}

bool PlaneBehaviour::IsInMinY() const { return std::abs(Object().Position().y - _minY) <= 0.01f; }

void PlaneBehaviour::SetFlyingState(AirVehicleFlyingState state) {
  if (state == _previousFlyingState) return;
  // Slave asks for None frame after frame, which would otherwise wipe out TakeOff. TakeOff stays
  // stored, so only a different state ends it.
  if (state == AirVehicleFlyingState::None &&
      _previousFlyingState == AirVehicleFlyingState::TakeOff) {
    return;
  }
  // Stored before the dispatch, so a listener that reports the same state again is ignored.
  _previousFlyingState = state;
  Signals::Get<Messaging::AirVehicleFlyingStateSignal>().Dispatch(state);
}

void PlaneBehaviour::SetManualControl(bool on) {
  if (_manualModeController) _manualModeController->SetEnabled(on);
  _canFlip = on;
}

void PlaneBehaviour::EnablePlane(PlaneMode mode, float velocity, Vec3 direction,
                                 bool flightStatusOn) {
  SetMode(mode);
  // Must follow SetMode, whose target speed it replaces: Manual with a velocity of 6 holds 6
  // instead of easing to 12.
  SetVelocity(velocity);
  SetManualControl(true);
  SetDirection(direction);
  if (flightStatusOn) SetFlightStatus(true);
}

void PlaneBehaviour::EnablePlane(PlaneMode mode, float velocity, bool flightStatusOn) {
  SetMode(mode);
  SetVelocity(velocity);
  SetManualControl(true);
  if (flightStatusOn) SetFlightStatus(true);
}

void PlaneBehaviour::EnablePlane(PlaneMode mode, bool flightStatusOn) {
  SetMode(mode);
  SetManualControl(true);
  if (flightStatusOn) SetFlightStatus(true);
}

void PlaneBehaviour::EnablePlane(PlaneMode startMode, float velocity, PlaneMode afterMode,
                                 float delayToSetMode) {
  // Set before the mode, so the mode's own target survives: Manual with a velocity of 6 starts at
  // 6 and eases toward 12.
  SetVelocity(velocity);
  SetMode(startMode);
  if (delayToSetMode > 0) StartRoutine(SetModeAfter(afterMode, delayToSetMode));
  SetManualControl(true);
}

Task<> PlaneBehaviour::SetModeAfter(PlaneMode mode, float seconds) {
  co_await Seconds(seconds);
  SetMode(mode);
}

void PlaneBehaviour::DisablePlane(PlaneMode mode, float velocity) {
  SetManualControl(false);
  SetMode(mode);
  SetVelocity(velocity);
}

// Keeps the current speed; in None the plane still stands still, because OnFrame does not move it
// in that mode.
void PlaneBehaviour::DisablePlane(PlaneMode mode) {
  SetManualControl(false);
  SetMode(mode);
}

}  // namespace Planes
