/*
 * Turns the touches of one finger into modes and direction targets for the plane. TouchBegan
 * claims a finger by storing its index, TouchDown steers while that finger is held, and TouchEnded
 * releases it and chooses between a turn and the autopilot. The hero's hold animation follows the
 * same claim, started in TouchBegan and ended in ClearTouch. Gestures are heard only while the
 * component is enabled, so the claim has to be checked again on enabling and after a pause.
 */
#include "games/planes/vehicles/PlaneManualModeController.h"

#include "engine/input/Input.h"

#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneHero.h"

namespace Planes {

namespace {

bool Tagged(const Ref<SceneObject>& object, const DeclaredTag& tag) {
  return object && object->Tag() == tag.name;
}

}  // namespace

Vec3 PlaneManualModeController::FingerPoint(const Gesture& gesture) {
  Ref<Camera> camera = gesture.camera ? gesture.camera : Camera::Main();
  // With the camera at z = -30 the point is asked for at z = -20.
  return gesture.WorldPoint((camera ? camera->Object().Position().z : 0) + FingerDepth);
}

void PlaneManualModeController::OnCreate() { _planeBehaviour = GetComponent<PlaneBehaviour>(); }

// Given back after a place held the plane, the controller heard none of the touches meanwhile: a
// followed finger that has gone is forgotten, and one that came down is taken up as it is held.
void PlaneManualModeController::OnEnable() {
  Listen(true);
  if (_fingerId >= 0 && Input::TouchCount() == 0) ClearTouch();
  _takesHeldFinger = true;
}

void PlaneManualModeController::OnDisable() { Listen(false); }

void PlaneManualModeController::Listen(bool on) {
  // Makes repeated calls harmless: handlers are never added twice, and OnDestroy may follow
  // OnDisable.
  if (on == _listening) return;
  _listening = on;
  if (on) {
    Gestures::On(GestureType::Tap).Add(this, &PlaneManualModeController::Tap);
    Gestures::On(GestureType::TouchStart).Add(this, &PlaneManualModeController::TouchBegan);
    Gestures::On(GestureType::TouchHeld).Add(this, &PlaneManualModeController::TouchDown);
    Gestures::On(GestureType::TouchEnd).Add(this, &PlaneManualModeController::TouchEnded);
  } else {
    for (GestureType type : {GestureType::Tap, GestureType::TouchStart, GestureType::TouchHeld,
                             GestureType::TouchEnd}) {
      Gestures::On(type).RemoveAllOf(this);
    }
  }
}

IPlaneHero* PlaneManualModeController::Hero() const {
  // Looked up on each call because the hero doesn't stay a child of the plane: the landing
  // unparents it, and from then on this gives null.
  Ref<IPlaneHero> hero = Object().GetComponentInChildren<IPlaneHero>(Search::All);
  return hero.Get();
}

void PlaneManualModeController::Tap(Gesture&) {
  if (IPlaneHero* hero = Hero()) hero->PlayTapAnimation();
}

void PlaneManualModeController::TouchBegan(Gesture& gesture) {
  if (!Tagged(gesture.pickedObject, ConstantsPlanes::farRaycastPlane) &&
      !Tagged(gesture.pickedObject, ConstantsPlanes::player)) {
    return;
  }
  // The first finger keeps the claim; later ones are ignored until ClearTouch resets the index.
  if (_fingerId >= 0) return;
  _takesHeldFinger = false;
  _currentGesture = gesture;
  if (IPlaneHero* hero = Hero()) hero->StartHoldCycle();
  _touchBegan = true;
  _manualModeTime = 0;
  _fingerId = gesture.fingerIndex;
  // Only the autopilot yields to the finger; a plane in Turn or Slave keeps its mode.
  if (_planeBehaviour && _planeBehaviour->Mode() == PlaneMode::Autopilot) {
    _planeBehaviour->SetMode(PlaneMode::Manual);
  }
  if (Tagged(gesture.pickedObject, ConstantsPlanes::player)) _isTouchOnPlane = true;
}

void PlaneManualModeController::TouchDown(Gesture& gesture) {
  // TouchBegan may refuse the finger; the index then stays -1 and the next test returns.
  if (_fingerId < 0 && _takesHeldFinger) TouchBegan(gesture);
  if (gesture.fingerIndex != _fingerId || !_canControl || !_planeBehaviour) return;
  _currentGesture = gesture;
  PlaneBehaviour& plane = *_planeBehaviour;
  // Takes the plane back if it returned to the autopilot while the finger was still held.
  if (plane.Mode() == PlaneMode::Autopilot) plane.SetMode(PlaneMode::Manual);
  _manualModeTime += Time::Delta();
  _targetPosition = FingerPoint(gesture);
  if (_isTouchOnPlane) {
    if (Tagged(gesture.ObjectUnderFinger(), ConstantsPlanes::player)) {
      plane.SetDirectionTarget({Sign(plane.Direction().x), 0, 0});
      return;
    }
    // Once the finger slides off the plane it steers freely until it lifts, even if it crosses the
    // plane again.
    _isTouchOnPlane = false;
  }
  Vec3 to = _targetPosition - plane.Object().Position();
  to.z = 0;
  // Normalizing a zero vector would give NaN. A finger 3 right and 4 up gives (0.6, 0.8, 0).
  plane.SetDirectionTarget(glm::length(to) < 1e-5f ? Vec3(0) : glm::normalize(to));
}

// The finger that was followed always lets go here, whether or not it may steer yet: the tap that
// starts the take-off is followed too, and would otherwise keep every later touch out.
void PlaneManualModeController::TouchEnded(Gesture& gesture) {
  if (gesture.fingerIndex != _fingerId) return;
  bool steered = _canControl;
  ClearTouch();
  if (!steered || !_planeBehaviour) {
    _manualModeTime = 0;
    return;
  }
  PlaneBehaviour& plane = *_planeBehaviour;
  Vec3 last = FingerPoint(gesture);
  float planeX = plane.Object().Position().x;
  bool behind = plane.Orientation() == PlaneOrientation::Left ? last.x > planeX : last.x < planeX;
  bool onPlane = Tagged(gesture.pickedObject, ConstantsPlanes::player);
  // Facing right at x = 10, a release at x = 4 after 0.12 seconds turns the plane; after 0.3
  // seconds it only goes back to the autopilot.
  if (_manualModeTime < TurnTapSeconds && behind && !onPlane) {
    plane.SetMode(PlaneMode::Turn);
  } else if (plane.Mode() == PlaneMode::Manual) {
    plane.SetMode(PlaneMode::Autopilot);
  }
  _manualModeTime = 0;
}

// Leaves _manualModeTime alone, because TouchEnded still has to read it after this call.
void PlaneManualModeController::ClearTouch() {
  _currentGesture = {};
  if (_touchBegan) {
    if (IPlaneHero* hero = Hero()) hero->ExitHoldCycle();
  }
  _isTouchOnPlane = false;
  _touchBegan = false;
  _fingerId = -1;
}

void PlaneManualModeController::SetModeAutopilot() {
  ClearTouch();
  // Other modes, such as a turn under way, are not interrupted.
  if (_planeBehaviour && _planeBehaviour->Mode() == PlaneMode::Manual) {
    _planeBehaviour->SetMode(PlaneMode::Autopilot);
  }
  _manualModeTime = 0;
}

void PlaneManualModeController::OnPause(bool paused) {
  if (paused || _fingerId < 0) return;
  // Has to be a copy: TouchEnded empties _currentGesture through ClearTouch and reads its argument
  // afterwards. Resuming counts as lifting the finger, so one still held is not followed again
  // until a new touch or a re-enable.
  Gesture ended = _currentGesture;
  ended.fingerIndex = _fingerId;
  TouchEnded(ended);
}

}  // namespace Planes
