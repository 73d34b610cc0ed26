// The take-off: the first tap while the plane stands gives it a run along the runway and a climb
// at 45 degrees, after which the autopilot flies it and the finger may steer.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Planes {

class PlaneBehaviour;
class PlaneManualModeController;

class PlaneTakeoffController : public Component {
 public:
  enum class Mode { Off, Run, Takeoff };

  void Takeoff();
  void DisableTakeOff();
  Mode CurrentMode() const { return _mode; }

  // Raised when the climb ends; the runway and the start hangar listen.
  static inline Event<> onTakeoffCompleteAction;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void RunStep();
  void ClimbStep();

  Ref<PlaneBehaviour> _plane;
  Ref<PlaneManualModeController> _manualModeController;
  float _runDuration = 1;
  float _takeoffDuration = 1;
  // Target speed of the run.
  float _velocity = 24;
  float _ratio = 0, _ratioVelocity = 0;
  Mode _mode = Mode::Off;
  Ref<Animator> _animator;
  int _animatorLayerId = -1;

  ENGINE_COMPONENT(PlaneTakeoffController, Component,
                   Fields(_plane, _manualModeController, (_runDuration, AtLeast(0.01)),
                          (_takeoffDuration, AtLeast(0.01)), (_velocity, AtLeast(0))),
                   Operations(Takeoff, DisableTakeOff));
};

}  // namespace Planes
