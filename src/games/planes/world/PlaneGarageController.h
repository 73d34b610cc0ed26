// The start of each flight: the plane stands in the hangar of the camera's block, the gate opens,
// the engine starts and the plane rolls out onto the road, where it waits for the take-off tap.
//
// From the first frame: gate open at 0.5 s; engine and roll-out at 1.5 s; gate shut at 2.75 s;
// roll-out done at 3 s, when the plane's parts come on and the sky may fill.
#pragma once

#include "engine/Engine.h"

namespace Planes {

class PlaneGarageController : public Component {
 public:
  void SetPlaneTransform();
  void OpenGate();
  void CloseGate();
  void AnimatePlane();
  void ActivatePlaneComponents();

 private:
  static constexpr float _gateOpenDelay = 0.5f;
  static constexpr float _doorOpenDuration = 1.5f;
  static constexpr float _gateCloseDelay = 1.25f;
  static constexpr float _garageExitDistance = 0.5f;
  static constexpr float _garageExitDuration = 0.5f;
  static constexpr float _departureDistance = 13;
  static constexpr float _departureDuration = 1;

  void OnFirstFrame() override;
  void OnDisable() override;
  Ref<SceneObject> Plane() const;

  Task<> _pendingAnimation;
  Sequence _rollOut;

  ENGINE_COMPONENT(PlaneGarageController, Component,
                   Operations(SetPlaneTransform, OpenGate, CloseGate, AnimatePlane,
                              ActivatePlaneComponents));
};

}  // namespace Planes
