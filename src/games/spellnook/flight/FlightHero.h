// How the child steers the hero of the broom flight and how the camera follows: the touch area
// over the play field, the hero chasing the touched point inside bounds that suit the screen's
// shape (further right is faster), its animator and the camera that follows its height.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/curves/Curve.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "games/spellnook/flight/FlightTrack.h"
#include "games/spellnook/hub/MenuPannedScroll.h"

namespace Spellnook::Gameplay::FlightOnBroom {

class FlightControlArea : public Component, FlightPart {
 public:
  static inline Ref<FlightControlArea> Instance;

  void EnableTouch() { Gestures::SetEnabled(true); }
  void DisableTouch() { Gestures::SetEnabled(false); }
  void EnableControlArea();
  void DisableControlArea();
  void EnableUIDetection() { Gestures::SetDetectsInterface(false); }
  void DisableUIDetection() { Gestures::SetDetectsInterface(true); }
  bool IsOn() const { return _collider && _collider->IsEnabled(); }

  void TouchStart(Gesture& gesture);
  void TouchDown(Gesture& gesture);
  void TouchUp(Gesture& gesture);

  float controlAreaPositionZ = 10;
  Vec3 touchPosition;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void Subscribe();
  void Unsubscribe();
  bool IsOwn(const Gesture& gesture) const { return gesture.pickedObject == &Object(); }
  void TurnOn() {
    EnableTouch();
    EnableControlArea();
  }
  void TurnOff() {
    DisableTouch();
    DisableControlArea();
  }

  Ref<Collider> _collider;
  int _fingerIndex = -1;
  bool _subscribed = false, _started = false;

  ENGINE_COMPONENT(FlightControlArea, Component, Fields(_collider, controlAreaPositionZ),
                   Operations(EnableTouch, DisableTouch, EnableControlArea, DisableControlArea,
                              EnableUIDetection, DisableUIDetection));
};

class HeroMovementController : public Component, FlightPart {
 public:
  static inline Ref<HeroMovementController> Instance;

  void SetFlightBounds();
  void SetInitialPosition();
  void MoveStart();
  void Move();
  void MoveEnd();
  void OnHitObstacle();
  void InitializeHeroMovement();
  void CompleteHeroMovement();
  void UpdatePositionOnTouch();
  void UpdateRotationOnTouch();
  Vec2 CalculateDestinationPosition();
  void CalculateAcceleratingObjectsSpeed(float heroPositionX);
  void UpdatePosition(Vec2 updatedPosition, float duration, Callback<> onComplete = {});
  void UpdateRotation(Quat updatedRotation, float duration);
  void ResetPositionX();
  void ResetRotation();
  const ViewBounds& CurrentBounds() const { return _currentBounds; }

  Event<> StartMovement, HitObstacle;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Subscribe();
  void Unsubscribe();

  Vec2 _initialHiddenPosition, _finalHiddenPosition;
  float _touchOffsetY = 0;
  float _speedMultiplier = 1;
  float _resetMovementDuration = 1, _resetRotationDuration = 1;
  ViewBounds _bounds4x3, _bounds16x9, _bounds19_5x9, _currentBounds;
  Vec2 _touchPosition;
  Tween _positionTweener, _rotationTweener;
  Vec3 _rotationAngle;
  bool _subscribed = false, _started = false;

  ENGINE_COMPONENT(HeroMovementController, Component,
                   Fields(_initialHiddenPosition, _finalHiddenPosition, _touchOffsetY,
                          _speedMultiplier, _resetMovementDuration, _resetRotationDuration,
                          _bounds4x3, _bounds16x9, _bounds19_5x9, StartMovement, HitObstacle),
                   Operations(SetInitialPosition));
};

// The flying hero's animator: its pace follows the world's speed, and it plays the collect and hit
// animations. The collect animation is not started again until its end re-arms it.
class HeroAnimatorController : public AcceleratingObject {
 public:
  void EnableAnimator() { _animator->SetEnabled(true); }
  void DisableAnimator() { _animator->SetEnabled(false); }
  void TriggerCollectItemAnimation();
  void EnableCollectItemAnimation() { _canAnimateCollectItem = true; }
  void DisableCollectItemAnimation() { _canAnimateCollectItem = false; }
  void TriggerHitAnimation() { _animator->SetTrigger("Hit"); }
  void SetSpeedTo(float updatedSpeed, float duration, bool isForced) override;

  Event<> CollectFood;

 protected:
  void OnFirstFrame() override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  Ref<Animator> _animator;
  bool _canAnimateCollectItem = true;

  ENGINE_COMPONENT(HeroAnimatorController, AcceleratingObject, Fields(_animator, CollectFood),
                   Operations(EnableAnimator, DisableAnimator, TriggerCollectItemAnimation,
                              EnableCollectItemAnimation, DisableCollectItemAnimation,
                              TriggerHitAnimation));
};

class FlightCamera : public Component, FlightPart {
 public:
  void ShakeCameraHit();
  void SwitchScrollPanelState(bool shown);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnLateFrame() override;

  Ref<SceneObject> _target;
  Vec2 _minLimit, _maxLimit;
  Curve _curveY;
  float _shakeOnHitDuration = 1, _shakeOnHitStrength = 1;
  Ref<SceneObject> _cameraTransform, _scrollPanel;
  Tween _shake[3];

  ENGINE_COMPONENT(FlightCamera, Component,
                   Fields(_target, _minLimit, _maxLimit, _curveY, _shakeOnHitDuration,
                          _shakeOnHitStrength));
};

// The flying raccoon wears what the school's raccoon wears on its head: the hat and the face
// attribute put on in the dressing room come along on the broom.
class FlightHeroClothes : public Component {
 private:
  void OnFirstFrame() override;

  ENGINE_COMPONENT(FlightHeroClothes, Component, Fields());
};

}  // namespace Spellnook::Gameplay::FlightOnBroom
