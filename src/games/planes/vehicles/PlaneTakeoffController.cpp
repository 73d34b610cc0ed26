/*
 * Runs a plane's take-off as a small state machine stepped once per frame. A press while the
 * plane's mode is None starts the run, RunStep hands over to ClimbStep, and ClimbStep ends by
 * giving the plane to the autopilot and disabling the component. Both steps share _ratio, which
 * grows from 0 by _ratioVelocity per second and ends its phase once it passes 1.
 */
#include "games/planes/vehicles/PlaneTakeoffController.h"

#include "engine/input/Input.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneManualModeController.h"

namespace Planes {

using Vehicles::AirVehicleFlyingState;

namespace {

const AnimationName NoOscillation("NoOscillation");
const Vec3 Right{1, 0, 0}, Left{-1, 0, 0};
const Vec3 ClimbRight{0.5f, 0.5f, 0}, ClimbLeft{-0.5f, 0.5f, 0};

}  // namespace

void PlaneTakeoffController::OnCreate() {
  if (!_plane) _plane = GetComponent<PlaneBehaviour>();
  if (!_manualModeController) _manualModeController = GetComponent<PlaneManualModeController>();
  _animator = GetComponent<Animator>();
  if (_animator && _animator->IsEnabled()) _animatorLayerId = _animator->LayerIndex(NoOscillation);
}

void PlaneTakeoffController::OnFrame() {
  if (!_plane) return;
  // A successful Takeoff sets the mode to Slave, so later presses do not restart it; the switch
  // below then does the first run step in this same frame.
  if (_plane->Mode() == PlaneMode::None && Input::WasPointerPressed()) Takeoff();
  switch (_mode) {
    case Mode::Off:
      _plane->SetFlyingState(AirVehicleFlyingState::Idling);
      break;
    case Mode::Run:
      RunStep();
      break;
    case Mode::Takeoff:
      ClimbStep();
      break;
  }
}

void PlaneTakeoffController::Takeoff() {
  if (!_plane || !_manualModeController) return;
  _mode = Mode::Run;
  // A duration of 2 s gives 0.5 per second, so _ratio reaches 1 after 2 s.
  _ratioVelocity = 1 / _runDuration;
  _ratio = 0;
  _manualModeController->SetCanControl(false);
  _plane->SetMode(PlaneMode::Slave);
  _plane->SetVelocityTarget(_velocity);
  _plane->SetFlyingState(AirVehicleFlyingState::TakeOff);
}

void PlaneTakeoffController::RunStep() {
  _ratio += _ratioVelocity * Time::Delta();
  _plane->SetDirectionTarget(_plane->Orientation() == PlaneOrientation::Right ? Right : Left);
  if (_ratio <= 1) return;
  _mode = Mode::Takeoff;
  _ratioVelocity = 1 / _takeoffDuration;
  _ratio = 0;
  _plane->SetFlightStatus(true);
  _plane->SetFlyingState(AirVehicleFlyingState::Climbing);
}

void PlaneTakeoffController::ClimbStep() {
  _ratio += _ratioVelocity * Time::Delta();
  _plane->SetDirectionTarget(_plane->Orientation() == PlaneOrientation::Right ? ClimbRight
                                                                              : ClimbLeft);
  // The plane stops bobbing as it climbs.
  if (_animator && _animatorLayerId >= 0) {
    // The last step overshoots: a ratio of 1.02 gives -0.02, which the clamp turns into a weight
    // of 0.
    _animator->SetLayerWeight(_animatorLayerId, Clamp01(1 - _ratio));
  }
  if (_ratio <= 1) return;
  _mode = Mode::Off;
  _plane->SetMode(PlaneMode::Autopilot);
  if (_manualModeController) _manualModeController->SetCanControl(true);
  onTakeoffCompleteAction();
  _plane->SetMinY(_plane->MinY() + ConstantsPlanes::roadNewPositionY);
  // Without this, the Off case in OnFrame would set the flying plane back to Idling.
  SetEnabled(false);
}

void PlaneTakeoffController::DisableTakeOff() {
  _mode = Mode::Off;
  SetEnabled(false);
}

}  // namespace Planes
