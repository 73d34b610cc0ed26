/*
 * Carries the hero through one flight and lets the camera, animation and clothes follow. A touch
 * travels from the control area, which stores its world point and raises an area event, to the
 * movement controller, which reads the point back and eases the hero towards it.
 * BarAnimationCompleted brings the hero in, GameInitialized opens the steering, and BarFilled
 * sends the hero off again. A hit closes the steering and lets the hero glide back, until
 * HitObstacleCompleted opens it anew.
 */
#include "games/spellnook/flight/FlightHero.h"

#include "engine/scene/Application.h"
#include "engine/scene/Template.h"
#include "games/spellnook/common/ScreenTypeDefiner.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/hero/HeroInScene.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook::Gameplay::FlightOnBroom {

using namespace Spellnook::Common;

void FlightControlArea::OnCreate() {
  Instance = this;
  if (!_collider) _collider = GetComponent<Collider>();
  Vec3 at = Object().Position();
  Object().SetPosition({at.x, at.y, controlAreaPositionZ});
}

void FlightControlArea::OnFirstFrame() {
  _started = true;
  Subscribe();
  // Steering stays shut until GameInitialized reaches TurnOn, so touches during the hero's
  // entrance do nothing.
  DisableTouch();
  DisableControlArea();
  DisableUIDetection();
}

void FlightControlArea::OnEnable() {
  // The first enabling comes before the first frame and is left to OnFirstFrame, when the hub has
  // set its Instance; later ones put back what OnDisable took off.
  if (_started) Subscribe();
}

void FlightControlArea::OnDisable() { Unsubscribe(); }

void FlightControlArea::EnableControlArea() {
  if (_collider) _collider->SetEnabled(true);
}

void FlightControlArea::DisableControlArea() {
  if (_collider) _collider->SetEnabled(false);
}

void FlightControlArea::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  Gestures::On(GestureType::TouchStart).Add(this, &FlightControlArea::TouchStart);
  Gestures::On(GestureType::TouchHeld).Add(this, &FlightControlArea::TouchDown);
  Gestures::On(GestureType::TouchEnd).Add(this, &FlightControlArea::TouchUp);
  FlightEvents& events = Events();
  events.GameInitialized.Add(this, &FlightControlArea::TurnOn);
  events.HitObstacleCompleted.Add(this, &FlightControlArea::TurnOn);
  events.HitObstacle.Add(this, &FlightControlArea::TurnOff);
  events.BarFilled.Add(this, &FlightControlArea::TurnOff);
  events.ResetGame.Add(this, &FlightControlArea::DisableControlArea);
}

void FlightControlArea::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  Gestures::On(GestureType::TouchStart).Remove(this, &FlightControlArea::TouchStart);
  Gestures::On(GestureType::TouchHeld).Remove(this, &FlightControlArea::TouchDown);
  Gestures::On(GestureType::TouchEnd).Remove(this, &FlightControlArea::TouchUp);
  if (HasEvents()) Events().Forget(this);
}

void FlightControlArea::TouchStart(Gesture& gesture) {
  if (!IsOwn(gesture)) return;
  _fingerIndex = gesture.fingerIndex;
  // Stored before the event goes out, because the movement controller reads it while handling that
  // event.
  touchPosition = gesture.WorldPoint(gesture.pickedObject->Position().z);
  Events().OnAreaTouchStart();
  Signals::Get<HideTutorialSignal>().Dispatch();
}

void FlightControlArea::TouchDown(Gesture& gesture) {
  // Only the finger that started last steers; another one still held is ignored.
  if (!IsOwn(gesture) || gesture.fingerIndex != _fingerIndex) return;
  touchPosition = gesture.WorldPoint(gesture.pickedObject->Position().z);
  Events().OnAreaTouchDown();
}

void FlightControlArea::TouchUp(Gesture& gesture) {
  if (!IsOwn(gesture)) return;
  touchPosition = {};
  // Touches switched off by the flight itself (a hit, the bar full) let go of the finger: that is
  // no lift of the child's, and gliding back would stop the hero flying off.
  if (gesture.cancelled && !Gestures::IsEnabled()) return;
  Events().OnAreaTouchUp();
  Signals::Get<ShowDelayedTutorialSignal>().Dispatch(5);
}

void HeroMovementController::OnFirstFrame() {
  _started = true;
  SetFlightBounds();
  SetInitialPosition();
  Subscribe();
}

void HeroMovementController::OnEnable() {
  if (_started) Subscribe();
}

void HeroMovementController::OnDisable() { Unsubscribe(); }

void HeroMovementController::OnDestroy() {
  _positionTweener.Kill();
  _rotationTweener.Kill();
  Unsubscribe();
  if (Instance == this) Instance = nullptr;
}

void HeroMovementController::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  FlightEvents& events = Events();
  events.BarAnimationCompleted.Add(this, &HeroMovementController::InitializeHeroMovement);
  events.AreaTouchStart.Add(this, &HeroMovementController::MoveStart);
  events.AreaTouchDown.Add(this, &HeroMovementController::Move);
  events.AreaTouchUp.Add(this, &HeroMovementController::MoveEnd);
  events.HitObstacle.Add(this, &HeroMovementController::OnHitObstacle);
  events.BarFilled.Add(this, &HeroMovementController::CompleteHeroMovement);
}

void HeroMovementController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (HasEvents()) Events().Forget(this);
}

// By the shape the school has sorted the screen into, as the panel is laid out: a screen between
// two shapes takes the narrower one's bounds, so that the raccoon stays whole on it.
void HeroMovementController::SetFlightBounds() {
  ScreenType shape = ScreenTypeDefiner::Instance ? ScreenTypeDefiner::Instance->screenType
                                                 : ScreenTypeOf(Screen::Aspect());
  switch (shape) {
    case ScreenType::Type16x9:
      _currentBounds = _bounds16x9;
      break;
    case ScreenType::Type19_5x9:
      _currentBounds = _bounds19_5x9;
      break;
    default:
      _currentBounds = _bounds4x3;
  }
}

void HeroMovementController::SetInitialPosition() {
  Vec3 at = Object().Position();
  Object().SetPosition({_initialHiddenPosition.x, _initialHiddenPosition.y, at.z});
}

void HeroMovementController::InitializeHeroMovement() {
  // The steering opens only in the callback, once the hero has arrived after one second. An
  // earlier touch would kill this tween in UpdatePositionOnTouch, and the flight would not begin.
  UpdatePosition({_currentBounds.minXY.x, Object().Position().y}, 1,
                 {this, [this] {
                    Events().OnGameInitialized();
                    Signals::Get<ShowTutorialButtonSignal>().Dispatch();
                    Signals::Get<ShowDelayedTutorialSignal>().Dispatch(5);
                    StartMovement();
                  }});
}

void HeroMovementController::MoveStart() {
  if (FlightControlArea::Instance)
    _touchPosition = Vec2(FlightControlArea::Instance->touchPosition);
}

void HeroMovementController::Move() {
  // Takes over the newest point first, since both updates below work from _touchPosition.
  MoveStart();
  UpdatePositionOnTouch();
  UpdateRotationOnTouch();
}

void HeroMovementController::MoveEnd() {
  ResetPositionX();
  ResetRotation();
}

void HeroMovementController::OnHitObstacle() {
  HitObstacle();
  MoveEnd();
}

// The finger's x counts by its share v of the screen's width: 0.1 gives a = 0, 0.3 gives (3 - 1) *
// 0.25 = 0.5 and 0.5 gives 1. So a tenth to half of the width covers the whole flight range, and
// anything beyond is clamped. Height follows the finger directly, shifted by _touchOffsetY and
// kept within the bounds. Without a camera v stays 0 and the hero keeps to the minimum x.
Vec2 HeroMovementController::CalculateDestinationPosition() {
  const ViewBounds& b = _currentBounds;
  float v = 0;
  if (Ref<Camera> camera = Camera::Main())
    v = camera->WorldToViewport({_touchPosition.x, _touchPosition.y, 0}).x;
  float a = (10 * v - 1) * 0.25f;
  return {b.minXY.x + Clamp01(a) * (b.maxXY.x - b.minXY.x),
          std::clamp(_touchPosition.y + _touchOffsetY, b.minXY.y, b.maxXY.y)};
}

void HeroMovementController::UpdatePositionOnTouch() {
  _positionTweener.Kill();
  Vec2 destination = CalculateDestinationPosition();
  // Each frame covers a share of the remaining gap: a multiplier of 5 and a frame of 0.02 s would
  // give a tenth. The clamp keeps a long frame from overshooting the target.
  float t = Clamp01(Time::Delta() * _speedMultiplier);
  Vec3 at = Object().Position();
  float x = at.x + (destination.x - at.x) * t;
  CalculateAcceleratingObjectsSpeed(x);
  float y = at.y + (destination.y - at.y) * t;
  Object().SetPosition({x, y, at.z});
}

void HeroMovementController::CalculateAcceleratingObjectsSpeed(float heroPositionX) {
  const ViewBounds& b = _currentBounds;
  // Turns the place between the bounds into a speed: 0 at the minimum x, 0.5 halfway, 1 at the
  // maximum. The bounds must differ in x, or this divides by zero.
  Events().OnChangeAcceleratingObjectsSpeed(
      std::abs((heroPositionX - b.minXY.x) / (b.maxXY.x - b.minXY.x)));
}

void HeroMovementController::UpdateRotationOnTouch() {
  const ViewBounds& b = _currentBounds;
  float target = std::clamp(_touchOffsetY + _touchPosition.y, b.minXY.y, b.maxXY.y);
  float dy = target - Object().Position().y;
  // The gap in height is measured against a fixed length of 5: a gap of 5 tilts by 45 degrees, a
  // gap of 1 by about 11, and none leaves the hero level. So the hero levels out as it nears the
  // finger.
  float tilt = glm::degrees(std::atan2(dy, 5.f));
  _rotationAngle = {0, 0, tilt};
  Quat goal = FromEuler(_rotationAngle);
  Object().SetRotation(
      glm::slerp(Object().Rotation(), goal, Clamp01(Time::Delta() * _speedMultiplier)));
}

// The timed moves share _positionTweener, so a new one replaces the last instead of pulling
// against it.
void HeroMovementController::UpdatePosition(Vec2 updatedPosition, float duration,
                                            Callback<> onComplete) {
  _positionTweener.Kill();
  _positionTweener = Tweens::Move(&Object(), {updatedPosition.x, updatedPosition.y, 0}, duration)
                         .Ease(Ease::InOutSine);
  if (onComplete) _positionTweener.OnComplete(std::move(onComplete));
}

void HeroMovementController::UpdateRotation(Quat updatedRotation, float duration) {
  _rotationTweener.Kill();
  _rotationTweener =
      Tweens::Rotate(&Object(), ToEuler(updatedRotation), duration).Ease(Ease::InOutQuad);
}

void HeroMovementController::ResetPositionX() {
  UpdatePosition({_currentBounds.minXY.x, Object().Position().y}, _resetMovementDuration);
}

void HeroMovementController::ResetRotation() {
  UpdateRotation(Quat(1, 0, 0, 0), _resetRotationDuration);
}

void HeroMovementController::CompleteHeroMovement() {
  ResetRotation();
  // Once GameCompleted is out, the hero jumps back to its hidden start, ready for the next
  // BarAnimationCompleted.
  UpdatePosition(_finalHiddenPosition, 2, {this, [this] {
                                             Events().OnGameCompleted();
                                             SetInitialPosition();
                                           }});
}

void HeroAnimatorController::OnFirstFrame() {
  if (!_animator) _animator = GetComponent<Animator>();
  Subscribe();
  SetInitialSpeed();
  DisableAnimator();
}

void HeroAnimatorController::Subscribe() {
  AcceleratingObject::Subscribe();
  FlightEvents& events = Events();
  events.BarAnimationCompleted.Add(this, &HeroAnimatorController::EnableAnimator);
  events.CollectItem.Add(this, &HeroAnimatorController::TriggerCollectItemAnimation);
  events.HitObstacle.Add(this, &HeroAnimatorController::TriggerHitAnimation);
  events.ResetGame.Add(this, &HeroAnimatorController::DisableAnimator);
}

void HeroAnimatorController::Unsubscribe() { AcceleratingObject::Unsubscribe(); }

// The animator takes the new speed at once as a parameter; the two unnamed arguments have no
// effect here.
void HeroAnimatorController::SetSpeedTo(float updatedSpeed, float, bool) {
  _currentSpeed = updatedSpeed;
  if (_animator) _animator->SetFloat("AnimatorSpeed", updatedSpeed);
}

void HeroAnimatorController::TriggerCollectItemAnimation() {
  // While the flag is down, a further catch neither calls CollectFood nor sets the trigger again.
  if (!_canAnimateCollectItem) return;
  CollectFood();
  _animator->SetTrigger("CollectItem");
  _canAnimateCollectItem = false;
}

void FlightCamera::OnFirstFrame() {
  if (SpellnookMainCamera::Instance) _cameraTransform = &SpellnookMainCamera::Instance->Object();
  // The panel is found by its place as the camera's first child, so the order of those children
  // matters.
  if (_cameraTransform && _cameraTransform->ChildCount() > 0)
    _scrollPanel = _cameraTransform->Child(0);
  Events().HitObstacle.Add(this, &FlightCamera::ShakeCameraHit);
}

void FlightCamera::OnDestroy() {
  for (Tween& shake : _shake) shake.Kill();
  // A shake cut short by leaving must not take the panel from the next place.
  SwitchScrollPanelState(true);
  if (HasEvents()) Events().Forget(this);
}

void FlightCamera::OnLateFrame() {
  if (!_target || !_cameraTransform) return;
  // The target's height becomes a share of the limits, which the curve then bends. With limits 0
  // and 4 and a target at 1, t is 0.25; a curve answering 0.1 puts the camera at 0.4. The clamp
  // comes after the curve, so the camera stays within the limits whatever the curve gives.
  float span = _maxLimit.y - _minLimit.y;
  float t = (_target->Position().y - _minLimit.y) / span;
  float y = _minLimit.y + span * Clamp01(_curveY.Evaluate(t));
  Vec3 at = _cameraTransform->Position();
  _cameraTransform->SetPosition({at.x, y, at.z});
  Vec3 own = Object().Position();
  Object().SetPosition({own.x, y, own.z});
}

void FlightCamera::SwitchScrollPanelState(bool shown) {
  if (_scrollPanel) _scrollPanel->SetActive(shown);
}

void FlightCamera::ShakeCameraHit() {
  if (!_cameraTransform) return;
  // Complete brings the camera to rest before the next shake, which would otherwise start from a
  // shifted pose. It also runs the callback that shows the panel, so hiding the panel has to come
  // after it.
  for (Tween& shake : _shake) shake.Complete();
  SwitchScrollPanelState(false);
  Tweens::Kill(_cameraTransform);
  Tweens::ShakeOptions options{Vec3(_shakeOnHitStrength), 10, 90, true};
  _shake[0] = Tweens::Shake(_cameraTransform, _shakeOnHitDuration, options);
  _shake[1] = Tweens::ShakeRotation(_cameraTransform, _shakeOnHitDuration, options);
  _shake[2] =
      Tweens::ShakeScale(_cameraTransform, _shakeOnHitDuration, options).OnComplete(this, [this] {
        SwitchScrollPanelState(true);
      });
}

// Dresses this raccoon in copies of the hats and face pieces worn in the school; the originals
// stay where they are. An active child with a sprite counts as worn, and IsActiveSelf reads the
// child's own switch, so a hidden parent does not matter. Without a school hero nothing is added.
void FlightHeroClothes::OnFirstFrame() {
  if (!HeroInScene::Instance) return;
  SceneObject& hero = HeroInScene::Instance->Object();
  // Where each kind's pictures hang on the school's raccoon, and where they go on this one.
  const std::pair<std::string_view, std::string_view> kinds[] = {
      {"Body/Head/Top/Hats", "Body/Head/Top"}, {"Body/Head/Face", "Body/Head/Face"}};
  for (auto [from, to] : kinds) {
    Ref<SceneObject> worn = hero.Find(from), place = Object().Find(to);
    if (!worn || !place) continue;
    for (SceneObject& cloth : worn->Children())
      if (cloth.IsActiveSelf() && cloth.GetComponent<SpriteRenderer>())
        Instantiate(Ref<SceneObject>(&cloth), {.parent = place});
  }
}

}  // namespace Spellnook::Gameplay::FlightOnBroom
