// Steering with one finger: holding on the sky flies the plane toward the finger at the manual
// speed, holding on the plane flies it level, and a quick tap behind it turns it round. Lifting
// the finger gives the plane back to the autopilot. Only one finger is followed at a time.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/touch/Gestures.h"

namespace Planes {

class PlaneBehaviour;
class IPlaneHero;

class PlaneManualModeController : public Component {
 public:
  // Whether the finger steers; the take-off allows it at the end of the climb.
  bool CanControl() const { return _canControl; }
  void SetCanControl(bool can) { _canControl = can; }
  // Forgets the touch and gives the plane back to the autopilot.
  void SetModeAutopilot();

  void Tap(Gesture& gesture);
  void TouchBegan(Gesture& gesture);
  void TouchDown(Gesture& gesture);
  void TouchEnded(Gesture& gesture);

  bool IsFollowing() const { return _fingerId >= 0; }
  Vec3 TargetPosition() const { return _targetPosition; }

  // A touch shorter than this behind the plane turns it.
  static constexpr float TurnTapSeconds = 0.2f;
  // How far in front of the camera the finger's point is taken.
  static constexpr float FingerDepth = 10;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Listen(false); }
  void OnPause(bool paused) override;
  void Listen(bool on);
  void ClearTouch();
  IPlaneHero* Hero() const;
  // The world point under the finger, `FingerDepth` in front of the camera.
  static Vec3 FingerPoint(const Gesture& gesture);

  Ref<PlaneBehaviour> _planeBehaviour;
  Vec3 _targetPosition{0};
  float _manualModeTime = 0;
  bool _isTouchOnPlane = false;
  bool _touchBegan = false;
  int _fingerId = -1;
  Gesture _currentGesture;
  bool _canControl = false;
  bool _listening = false;
  // Since it was last enabled, until a touch is followed.
  bool _takesHeldFinger = false;

  ENGINE_COMPONENT(PlaneManualModeController, Component, Operations(SetModeAutopilot));
};

}  // namespace Planes
