// The plane's flight model: every frame it moves the plane in the x/y plane by its mode, turns it
// about z toward its target direction, flips its facing when it has flown against it long enough,
// keeps it between its floor and ceiling, and reports its flying state for the trail and the
// engine sound. Everything else that steers the plane (take-off, landing, the finger, the places
// of the world that hold it) does so only through the operations below.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

class PlaneController;
class PlaneManualModeController;
class TrailController;

enum class PlaneMode {
  None,       // parked: before take-off, after landing
  Slave,      // along the target direction at the target speed, driven by a controller
  Autopilot,  // level, the way it faces, at the normal speed
  Manual,     // toward the child's finger at the manual speed
  Turn,       // reverses its heading in one frame, then falls back to Autopilot
  Turbo,
};

enum class PlaneOrientation { Right, Left };

// What a place of the world calls to give the plane back to the child.
class IEnablePlane {
 public:
  virtual ~IEnablePlane() = default;
  virtual void EnablePlane(PlaneMode mode, float velocity, Vec3 direction, bool flightStatusOn) = 0;
  virtual void EnablePlane(PlaneMode mode, float velocity, bool flightStatusOn) = 0;
  virtual void EnablePlane(PlaneMode mode, bool flightStatusOn) = 0;
  // `velocity` first, then `startMode` (which may set its own target speed), and `afterMode`
  // once `delayToSetMode` seconds of game time have passed (never when it is 0).
  virtual void EnablePlane(PlaneMode startMode, float velocity, PlaneMode afterMode,
                           float delayToSetMode) = 0;
};

// What a place of the world calls to take the plane over.
class IDisablePlane {
 public:
  virtual ~IDisablePlane() = default;
  virtual void DisablePlane(PlaneMode mode, float velocity) = 0;
  virtual void DisablePlane(PlaneMode mode) = 0;
};

class PlaneBehaviour : public Component, public IEnablePlane, public IDisablePlane {
 public:
  // Any mode change of the game goes through here: the same mode again does nothing.
  void SetMode(PlaneMode mode);
  // Applies the mode already stored, given the one before.
  void OnModeChanged(PlaneMode previous);
  PlaneMode Mode() const { return _mode; }
  PlaneMode GetMode() const { return _mode; }

  // Units a second. Setting the velocity sets its target too, without easing.
  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity) { _velocity = _velocityTarget = velocity; }
  float VelocityTarget() const { return _velocityTarget; }
  void SetVelocityTarget(float velocity) { _velocityTarget = velocity; }
  float TurboVelocity() const { return _turboModeVelocity; }
  void SetTurboVelocity(float velocity) { _turboModeVelocity = velocity; }
  float ManualVelocity() const { return _manualModeVelocity; }

  // The unit vector along the plane's local x axis. Setting it turns the plane at once and makes
  // it the target too.
  Vec3 Direction() const { return _direction; }
  void SetDirectionAndTarget(Vec3 direction) {
    SetDirection(direction);
    _directionTarget = direction;
  }
  Vec3 DirectionTarget() const { return _directionTarget; }
  void SetDirectionTarget(Vec3 direction) { _directionTarget = direction; }
  // Turns the plane at once about z so that its x axis points along `direction`.
  void SetDirection(Vec3 direction);

  PlaneOrientation Orientation() const { return _orientation; }
  // Left below 1, else Right.
  void SetOrientation(int direction);
  // -1 facing left, else +1.
  int GetPlaneDirection() const { return _orientation == PlaneOrientation::Left ? -1 : 1; }
  // The animator state "MoveLeft" below 1, else "MoveRight".
  void PlayDirectionAnimation(int direction);

  // Airborne; the animator's "FlightStatus", false without an animator.
  bool FlightStatus() const;
  void SetFlightStatus(bool flying);
  Event<>& FlightStatusChanged() { return _flightStatusChanged; }

  // Whether the landing gear is out, as the gear's animation state reports.
  bool ChassisState() const { return _chassisState; }
  void ShowChassis();
  void HideChassis();
  void ChangeChassisState(bool out);
  Event<>& ChassisStateChanged() { return _chassisStateChanged; }

  float MinY() const { return _minY; }
  void SetMinY(float y) { _minY = y; }
  float MaxY() const { return _maxY; }
  float StartMinY() const { return _startMinY; }
  void SetStartMinY(float y) { _startMinY = y; }
  bool IsInMinY() const;

  // Reports a flying state once: the same again, or None straight after TakeOff, says nothing.
  void SetFlyingState(Vehicles::AirVehicleFlyingState state);

  void EnablePlane(PlaneMode mode, float velocity, Vec3 direction, bool flightStatusOn) override;
  void EnablePlane(PlaneMode mode, float velocity, bool flightStatusOn) override;
  void EnablePlane(PlaneMode mode, bool flightStatusOn) override;
  void EnablePlane(PlaneMode startMode, float velocity, PlaneMode afterMode,
                   float delayToSetMode) override;
  void DisablePlane(PlaneMode mode, float velocity) override;
  void DisablePlane(PlaneMode mode) override;

  // Angle tests on the plane's z angle in [0, 360).
  static bool IsPlaneInclinedDown(float angle) { return angle > 210 && angle < 330; }
  static bool IsPlaneInclinedUp(float angle) { return angle > 25 && angle < 155; }
  bool IsPlaneInLeftSegment(float zAngle) const;
  bool IsPlaneRightSegment(float zAngle) const;
  static float Cross2dNorm(Vec3 left, Vec3 right) { return left.x * right.y - left.y * right.x; }

  // Scene data cannot name overloads: these are the operations that data calls.
  void SetModeByIndex(int mode) { SetMode(static_cast<PlaneMode>(mode)); }

  // The plane made last, for a scene without the planes' vehicle data.
  static Ref<PlaneBehaviour> Latest() { return _latest; }

  Ref<PlaneController> Controller() const { return _planeController; }
  Ref<TrailController> Trail() const { return _trailController; }
  Ref<Animator> PlaneAnimator() const { return _animator; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  void UpdateDirection();
  void UpdateOrientation();
  void StepTowardFacing(PlaneOrientation facing);
  void LimitAngle();
  void Move(float easing);
  void TurnAround();
  Vehicles::AirVehicleFlyingState ClassifyManualFlight() const;
  void SetManualControl(bool on);
  void RestartTrail();
  Task<> SetModeAfter(PlaneMode mode, float seconds);

  static inline Ref<PlaneBehaviour> _latest;

  Vec3 _direction{0};
  Vec3 _directionTarget{0};
  PlaneMode _mode = PlaneMode::None;
  PlaneOrientation _orientation = PlaneOrientation::Right;
  float _changeDirectionTime = 0;
  bool _canFlip = true;
  Ref<PlaneController> _planeController;
  Ref<TrailController> _trailController;
  Ref<PlaneManualModeController> _manualModeController;
  Ref<Animator> _animator;

  float _accelerationFactor = 2.5f;    // speed easing in Manual and Turbo
  float _deaccelerationFactor = 1.5f;  // speed easing in Autopilot
  float _angularVelocityFactor = 4;    // direction easing
  float _normalVelocity = 4;
  float _manualModeVelocity = 12;
  float _turboModeVelocity = 24;
  float _turnVelocity = 15;
  // Degrees either side of the way opposite to the facing, and seconds there, that flip it.
  float _thresholdDirectionAngle = 63;
  float _changeDirectionDelay = 1.25f;
  float _minY = -3;
  float _maxY = 104;
  // Depth of the bands under the ceiling and over the floor where the climb or dive narrows to
  // level flight.
  float _thresholdDeltaY = 5;
  Event<> _flightStatusChanged;
  Event<> _chassisStateChanged;

  float _velocity = 0;
  float _velocityTarget = 0;
  bool _chassisState = false;
  float _startMinY = 0;
  Vehicles::AirVehicleFlyingState _previousFlyingState = Vehicles::AirVehicleFlyingState::None;
  bool _canSetNoneState = false;

  static constexpr float SlaveEasing = 1.5f;
  static constexpr float ManualCalmMargin = 2;

  ENGINE_COMPONENT(PlaneBehaviour, Component,
                   Fields(_accelerationFactor, _deaccelerationFactor, _angularVelocityFactor,
                          (_normalVelocity, AtLeast(0)), (_manualModeVelocity, AtLeast(0)),
                          (_turboModeVelocity, AtLeast(0)), (_turnVelocity, AtLeast(0)),
                          (_thresholdDirectionAngle, Between(0, 180)),
                          (_changeDirectionDelay, AtLeast(0)), _minY, _maxY,
                          (_thresholdDeltaY, AtLeast(0))),
                   Operations(SetModeByIndex, ShowChassis, HideChassis));
};

}  // namespace Planes
