// The helicopter of the helicopter island. Once the island is open it takes off, and a finger flies
// it: it trails behind the finger, more sideways than up and down, and banks against its speed.
// The camera follows it up and down within limits, two buttons zoom out and in and move the side
// walls with the view's edges, and half a second on the exit pad closes the island.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "games/vehicles/track/TouchSystem.h"

namespace Boats {

class HelicopterBoundary;

class HelicopterDrag : public Component,
                       public Vehicles::Reusable::Touchable::IDragTouchable,
                       public CollisionHandler {
 public:
  static constexpr float BankMax = 45, BankShare = 0.5f, LevelOffSeconds = 2;
  static constexpr float ExitSeconds = 0.5f;
  // The camera's vertical limits and parallax on the voyage, given back on exit.
  static constexpr Vec2 VoyageYLimits{-6.5f, 10};
  static constexpr float VoyageYParallax = 0.5f;

  void EnterHelicopter();
  void LinkCamera();
  void CameraZoomOut();
  void CameraZoomIn();
  // Closes the open island.
  void Exit();
  // Parked again at its place, the camera back on its voyage settings.
  void OnExit();

  // The bank, in degrees, that a horizontal speed `vx` asks for.
  static float BankAngle(float vx);
  bool IsTouchable() const { return _isTouchable; }
  float ExitDuration() const { return exitDuration; }

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override {}
  bool IsEnabled() const override { return Component::IsEnabled(); }

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

 private:
  void OnCreate() override;
  // The time on the pad counts at every step, also while the helicopter rests there so still
  // that its contacts are no longer updated.
  void OnPhysicsStep() override;

  Task<> TakeOff();
  Vec2 WorldPoint(Vec3 screen) const;
  void SetRun(bool run);
  static bool IsExitPad(const Collision& collision);

  Vec2 _speed{0.2f, 0.5f};
  Ref<Animator> _animator;
  Vec3 _initLocalPosition{0};
  Ref<Body> _rigid;
  Ref<TargetJoint> _joint;
  bool _isTouchable = false;
  int _touchId = -1;
  Vec3 _offset{0};
  float _cameraYParallax = 0.8f;
  Vec2 _cameraYLimitMinMax{-6.5f, 15};
  float _cameraDefaultZoomOrtho = 5.3f, _cameraZoomedOutOrtho = 7, _cameraZoomDuration = 0.5f;
  Ref<HelicopterBoundary> _helicopterBoundary;
  float exitDuration = ExitSeconds;
  int _padContacts = 0;
  Task<> _takeOff;
  Tween _levelOff;

  ENGINE_COMPONENT(HelicopterDrag, Component,
                   Fields(_speed, _animator, _cameraYParallax, _cameraYLimitMinMax,
                          (_cameraDefaultZoomOrtho, AtLeast(0.1)),
                          (_cameraZoomedOutOrtho, AtLeast(0.1)), (_cameraZoomDuration, AtLeast(0)),
                          _helicopterBoundary),
                   Operations(EnterHelicopter, LinkCamera, CameraZoomOut, CameraZoomIn, Exit,
                              OnExit));
};

}  // namespace Boats
