/*
 * Turns touch gestures into the hero's position, lean, scale and drawing order, then drops it by
 * tween when the finger leaves. `OnDragStart` records the finger and where it took hold, and
 * `OnDrag` decides between tickling and carrying and runs the carrying steps in a fixed order.
 * Every way a touch ends goes through `HandleDragEnd`, which drops the hero at once or leaves the
 * drop to `HandleDropAfterAnimationEnd`. Carrying and tweens write the same position and lean, so
 * whichever takes over first kills the other's tween.
 */
#include "games/spellnook/hero/HeroDrag.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/Ground.h"
#include "games/spellnook/hub/MenuPannedScroll.h"

namespace Spellnook {

// Diagonal swipes count by their sideways half. Straight up, straight down and no swipe give
// `Other`, which `UpdateRotation` takes as a wish to stand upright.
HeroDragDirection HeroDrag::DirectionOf(SwipeDirection swipe) {
  switch (swipe) {
    case SwipeDirection::Left:
    case SwipeDirection::UpLeft:
    case SwipeDirection::DownLeft:
      return HeroDragDirection::Left;
    case SwipeDirection::Right:
    case SwipeDirection::UpRight:
    case SwipeDirection::DownRight:
      return HeroDragDirection::Right;
    default:
      return HeroDragDirection::Other;
  }
}

float HeroDrag::DropDuration(float distance) const {
  // With the default 0.1 seconds per unit, a fall of 5 takes 0.5 seconds, while a fall of 0.4
  // would take 0.04 and is raised to 0.1.
  if (std::abs(distance) < 0.001f) return 0;
  return std::max(_dropUnitDuration * distance, 0.1f);
}

void HeroDrag::OnCreate() {
  // `ResetRotationConstraints` uses one index for both lists, so there must be a tween slot for
  // every limb before the first reset.
  _rotationConstraintsTweeners.resize(_rotationConstraints.size());
  // In front of everything for the first visit's entrance.
  ChangeSortingLayer(GameDataPrefs::HasShownStartScene() ? _defaultSortingLayer
                                                         : _draggingSortingLayer);
}

// Gestures arrive for whatever was touched, so the handlers filter them by picked object or
// finger. The animation end signal has two listeners here: one makes a postponed drop, the other
// ends the flying state.
void HeroDrag::OnFirstFrame() {
  Gestures::On(GestureType::DragStart).Add(this, &HeroDrag::OnDragStart);
  Gestures::On(GestureType::Drag).Add(this, &HeroDrag::OnDrag);
  Gestures::On(GestureType::DragEnd).Add(this, &HeroDrag::OnDragEnd);
  Gestures::On(GestureType::Tap).Add(this, &HeroDrag::OnSimpleTap);
  Gestures::On(GestureType::Cancel).Add(this, &HeroDrag::OnCancel);
  Signals::Get<HeroToggleDragAreaSignal>().AddListener(this, &HeroDrag::ToggleDragArea);
  Signals::Get<HeroToggleCanDragStateSignal>().AddListener(this, &HeroDrag::ToggleHeroCanDragState);
  Signals::Get<HeroAnimationEndSignal>().AddListener(this, &HeroDrag::HandleDropAfterAnimationEnd);
  Signals::Get<HeroDropAfterAnimationEndSignal>().AddListener(
      this, &HeroDrag::EnableHeroDropAfterAnimationEndState);
  Signals::Get<HeroResetDragSignal>().AddListener(this, &HeroDrag::ResetDrag);
  Signals::Get<StartSceneAnimationStartSignal>().AddListener(
      this, &HeroDrag::ChangeSortingLayerToDragging);
  Signals::Get<StartSceneAnimationEndSignal>().AddListener(this,
                                                           &HeroDrag::ChangeSortingLayerToDefault);
  Signals::Get<HeroEnableMagicParticlesSignal>().AddListener(this, &HeroDrag::OnRaccoonFly);
  Signals::Get<HeroAnimationEndSignal>().AddListener(this, &HeroDrag::OnRaccoonFlyEnd);
  TryEnableDrag();
}

// Every subscription of `OnFirstFrame` has its counterpart here, and a new one needs both. The
// tweens are killed because their callbacks write to this component's fields.
void HeroDrag::OnDestroy() {
  Gestures::On(GestureType::DragStart).Remove(this, &HeroDrag::OnDragStart);
  Gestures::On(GestureType::Drag).Remove(this, &HeroDrag::OnDrag);
  Gestures::On(GestureType::DragEnd).Remove(this, &HeroDrag::OnDragEnd);
  Gestures::On(GestureType::Tap).Remove(this, &HeroDrag::OnSimpleTap);
  Gestures::On(GestureType::Cancel).Remove(this, &HeroDrag::OnCancel);
  Signals::Get<HeroToggleDragAreaSignal>().RemoveListener(this, &HeroDrag::ToggleDragArea);
  Signals::Get<HeroToggleCanDragStateSignal>().RemoveListener(this,
                                                              &HeroDrag::ToggleHeroCanDragState);
  Signals::Get<HeroAnimationEndSignal>().RemoveListener(this,
                                                        &HeroDrag::HandleDropAfterAnimationEnd);
  Signals::Get<HeroDropAfterAnimationEndSignal>().RemoveListener(
      this, &HeroDrag::EnableHeroDropAfterAnimationEndState);
  Signals::Get<HeroResetDragSignal>().RemoveListener(this, &HeroDrag::ResetDrag);
  Signals::Get<StartSceneAnimationStartSignal>().RemoveListener(
      this, &HeroDrag::ChangeSortingLayerToDragging);
  Signals::Get<StartSceneAnimationEndSignal>().RemoveListener(
      this, &HeroDrag::ChangeSortingLayerToDefault);
  Signals::Get<HeroEnableMagicParticlesSignal>().RemoveListener(this, &HeroDrag::OnRaccoonFly);
  Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &HeroDrag::OnRaccoonFlyEnd);
  _positionTween.Kill();
  _changeDragSpeedTween.Kill();
  _changeInclinationTween.Kill();
  for (Tween& tween : _rotationConstraintsTweeners) tween.Kill();
}

// A drag cannot outlast a pause.
void HeroDrag::OnPause(bool paused) {
  if (!paused && _isTouching) HandleDragEnd();
}

void HeroDrag::OnQuit() { GameDataPrefs::SetHeroPosition(Vec2(_dropPosition)); }

// Looked up on first use and kept. While there is no instance each call looks again, so callers
// test the result every time.
Ref<MenuEvents> HeroDrag::Events() {
  if (!_menuEvents) _menuEvents = MenuEvents::Instance;
  return _menuEvents;
}

// Without a scene manager the scene counts as the hall. As `ResetDrag` also comes through here, a
// reset overrides whatever the can-drag signal had set.
void HeroDrag::TryEnableDrag() {
  SceneName scene = SpellnookScenesManager::Instance
                        ? SpellnookScenesManager::Instance->CurrentSceneName()
                        : SceneName::Menu;
  bool inHall = scene == SceneName::Menu;
  // In the dressing room it is only tapped: it stays on its spot.
  if (_collider) _collider->SetEnabled(inHall || scene == SceneName::Dressing);
  _canDrag = inHall;
  if (!inHall || !Ground::Instance) return;
  if (Ref<Collider> floor = Ground::Instance->Object().GetComponent<Collider>())
    SaveMinMaxGroundPositions(floor->WorldBounds());
}

// Kept as a band with its bottom in x and its top in y: a floor centred at -4 with a half height
// of 2 gives {-6, -2}.
void HeroDrag::SaveMinMaxGroundPositions(const Bounds& groundBounds) {
  _minMaxGroundPositionY = {groundBounds.Center().y - groundBounds.Extents().y,
                            groundBounds.Center().y + groundBounds.Extents().y};
}

void HeroDrag::OnDragStart(Gesture& gesture) {
  if (!IsOwn(gesture) || !_canDrag) return;
  // Raised before the touch fields are written, so listeners still see the state from before this
  // drag.
  HeroDragStart();
  _fingerIndex = gesture.fingerIndex;
  // The gesture may have moved by the time it counts as a drag. A copy put back to its starting
  // point gives the spot the finger first took hold of, at the depth of the picked object.
  Gesture atStart = gesture;
  atStart.position = gesture.startPosition;
  _initialTouchPosition = atStart.WorldPoint(gesture.pickedObject->Position().z);
  _touchPosition = _initialTouchPosition;
  // The grip: a finger at (2, 5) on a hero at (1, 3) gives (1, 2). `Follow` subtracts it, so the
  // hero does not jump to centre itself on the finger.
  _deltaPosition = _initialTouchPosition - Object().Position();
  _isTouching = true;
  if (Events()) Events()->OnHeroDragStart();
}

void HeroDrag::OnDrag(Gesture& gesture) {
  // Only the finger that began the drag steers it; a second finger on the hero is ignored.
  if (!IsOwn(gesture) || gesture.fingerIndex != _fingerIndex || !_canDrag || !_isTouching) return;
  _touchPosition = gesture.WorldPoint(gesture.pickedObject->Position().z);
  _dragDistance = glm::distance(_touchPosition, _initialTouchPosition);
  // The distance matters only until the hero is lifted. With the default of 3, a move of 2.9
  // tickles and one of 3 lifts; after that, coming back to the starting point does not turn
  // carrying into tickling.
  if (_dragDistance < _minDragDistance && !_isDragging) {
    if (Events()) Events()->OnHeroDragLaughStart();
    return;
  }
  if (Events()) Events()->OnHeroDragLaughEnd();
  ChangeSortingLayer(_draggingSortingLayer);
  // Done once per lift: the speed eases in so the hero does not snap to the finger, and the limb
  // constraints, switched off at the last landing, come back on.
  if (!_isDragging) {
    ChangeDragSpeedByTween(_dragSpeedCoefficient, 0.25f);
    for (const Ref<RotationConstraint>& limb : _rotationConstraints)
      if (limb) limb->SetEnabled(true);
  }
  _isDragging = true;
  // The order matters. The swipe gives a first direction, which the screen sides may replace, and
  // `UpdateRotation` reads the result. `Follow` must move the hero before its order and scale are
  // worked out from where its feet are.
  DetectCurrentDragDirection(gesture);
  ScrollAtScreenSides();
  Follow();
  UpdateHeroOrderAndScale();
  UpdateRotation(_updateRotationSpeed);
}

void HeroDrag::DetectCurrentDragDirection(const Gesture& gesture) {
  _dragDirection = gesture.Direction();
  _currentHeroDragDirection = DirectionOf(_dragDirection);
}

void HeroDrag::ScrollAtScreenSides() {
  if (!SpellnookMainCamera::Instance) return;
  float x = SpellnookMainCamera::Instance->camera().WorldToViewport(_touchPosition).x;
  // Viewport x runs from 0 at the left side to 1 at the right. Between 0.2 and 0.8 the swipe
  // direction stands; at exactly 0.8 the hall pans right, at exactly 0.2 left.
  if (x < 0.8f && x > 0.2f) return;
  bool right = x >= 0.8f;
  MenuPannedScroll* hall = MenuPannedScroll::Instance.Get();
  // At the end of the hall there is nothing more to pan, so the hero is let back to upright
  // instead of leaning on towards the side.
  if (hall && (right ? hall->HasReachedRightBoundBorder() : hall->HasReachedLeftBoundBorder())) {
    _currentHeroDragDirection = HeroDragDirection::Other;
    return;
  }
  _currentHeroDragDirection = right ? HeroDragDirection::Right : HeroDragDirection::Left;
  if (!Events()) return;
  Events()->OnScroll();
  Events()->OnScrollInDirection(right);
}

void HeroDrag::Follow() {
  // A fall still running would pull the hero away from the finger.
  _positionTween.Kill();
  // The share of the gap closed in this call: at speed 10 and a frame of 0.02 seconds it is 0.2.
  // The clamp keeps a long frame from carrying the hero past its target.
  float t = Clamp01(Time::Delta() * _currentDragSpeed);
  Vec3 target = _touchPosition - _deltaPosition + _touchOffset;
  // Never carried out of sight: its middle stays a little inside the screen's sides.
  if (SpellnookMainCamera::Instance) {
    // A view 20 wide starting at -10 has a margin of 2.4, which holds x within -7.6 to 7.6. The
    // margin must stay below half the width, or the clamp's limits would cross.
    Rect seen = SpellnookMainCamera::Instance->camera().VisibleRect(target.z);
    float margin = seen.width * ViewMargin;
    target.x = std::clamp(target.x, seen.x + margin, seen.x + seen.width - margin);
  }
  Object().SetPosition(Lerp(Object().Position(), target, t));
}

float HeroDrag::HeightShare() const {
  float y = _heroBottomPoint ? _heroBottomPoint->Position().y : Object().Position().y;
  float bottom = _minMaxGroundPositionY.x, top = _minMaxGroundPositionY.y;
  // A band without height, as before any floor is saved, would divide by zero. Feet at or above it
  // count as the top, feet below as the foot.
  if (top - bottom <= 0) return y >= top ? 1.f : 0.f;
  return Clamp01((y - bottom) / (top - bottom));
}

void HeroDrag::UpdateHeroOrderAndScale() {
  float share = HeightShare();
  UpdateScale(share);
  if (!_sortingGroup) return;
  // The range is read backwards: y belongs to the foot of the floor and x to its top. With {2, 10}
  // and a share of 0.25 the order is 8; fractions are cut off.
  float order = Lerp(_minMaxSortingGroupOrder.y, _minMaxSortingGroupOrder.x, share);
  _sortingGroup->SetOrder(static_cast<int>(order));
}

// At both ends the scale is set exactly. Between them each call goes only half of the way left,
// which smooths the change: with {0.6, 1} and a share of 0.25 the goal is 0.9, so a scale of 1
// becomes 0.95.
void HeroDrag::UpdateScale(float share) {
  if (share >= 1) return Object().SetLocalScale(Vec3(_minMaxScaleMultiplier.x));
  if (share <= 0) return Object().SetLocalScale(Vec3(_minMaxScaleMultiplier.y));
  float m = Lerp(_minMaxScaleMultiplier.y, _minMaxScaleMultiplier.x, share);
  Object().SetLocalScale(Lerp(Object().LocalScale(), Vec3(m), 0.5f));
}

// The change may be negative. Weights stay within 0 and 1, so repeated calls settle at an end.
void HeroDrag::SetLimbWeights(float change) {
  for (const Ref<RotationConstraint>& limb : _rotationConstraints)
    if (limb) limb->SetWeight(Clamp01(limb->Weight() + change));
}

// The lean runs from 0 for left to 1 for right, with upright in between. Since
// `ChangeCurrentInclination` takes half the step, a speed of 2 and a frame of 0.02 seconds move a
// rightward lean from 0.5 to 0.52.
void HeroDrag::UpdateRotation(float speed) {
  _changeInclinationTween.Kill();
  float dt = Time::Delta();
  if (_currentHeroDragDirection != HeroDragDirection::Other) {
    SetLimbWeights(LimbWeightSpeed * dt);
    float sign = static_cast<float>(_currentHeroDragDirection);
    ChangeCurrentInclination(Clamp01(_currentInclination + dt * sign * speed), 0.5f);
    SetInclination(_currentInclination);
    return;
  }
  // Within 0.01 of upright the lean is left alone; stepping on would make it tremble around the
  // middle. The limbs go on loosening regardless.
  if (std::abs(_currentInclination - _initialInclination) >= 0.01f) {
    float towards = _currentInclination < _initialInclination ? 1.f : -1.f;
    ChangeCurrentInclination(Clamp01(_currentInclination + towards * dt * speed), 0.5f);
    SetInclination(_currentInclination);
  }
  SetLimbWeights(-LimbWeightSpeed * dt);
}

void HeroDrag::ChangeCurrentInclination(float newValue, float updateSpeed) {
  _currentInclination = Lerp(_currentInclination, newValue, Clamp01(updateSpeed));
}

void HeroDrag::SetInclination(float value) {
  if (_rotationConstraintsAnimator) _rotationConstraintsAnimator->SetFloat(Inclination, value);
}

void HeroDrag::OnSimpleTap(Gesture& gesture) {
  // In the dressing room a cloth it wears is tapped as the hero itself.
  bool worn = SpellnookScenesManager::Instance &&
              SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Dressing &&
              gesture.pickedObject && gesture.pickedObject->IsInside(Object());
  // There is no `_canDrag` test, so taps still count where carrying is off, as in the dressing
  // room.
  if ((IsOwn(gesture) || worn) && Events()) Events()->OnHeroSimpleTap();
}

void HeroDrag::OnDragEnd(Gesture& gesture) {
  if (IsOwn(gesture) && _canDrag && gesture.fingerIndex == _fingerIndex) HandleDragEnd();
}

void HeroDrag::OnCancel(Gesture& gesture) {
  // Matched by the running touch and its finger alone. Unlike `OnDragEnd` it does not ask for
  // `_canDrag`, so a touch can still be ended after carrying was switched off during it.
  if (_isTouching && gesture.fingerIndex == _fingerIndex) HandleDragEnd();
}

// A carried hero has to be dropped. One that was only touched never left its place, so it just
// returns to its layer and stops laughing.
void HeroDrag::HandleDragEnd() {
  if (_isDragging) {
    _isDragging = false;
    _isTouching = false;
    ChangeDragSpeedByTween(0, 1);
    // When the flag is set the hero stays where it was let go until the animation end signal.
    if (!_shouldDropAfterAnimationEnd) HandleDrop();
    // Must follow `HandleDrop`, whose own limb reset lasts as long as the fall; this one replaces
    // it with the shorter flying time.
    if (_isFlying) {
      ResetRotationConstraints(_resetDurationOnFlying);
      ChangeSortingLayer(_draggingSortingLayer);
    }
  } else {
    _isTouching = false;
    ChangeSortingLayer(_defaultSortingLayer);
    if (Events()) Events()->OnHeroDragLaughEnd();
  }
  if (Events()) Events()->OnHeroDragEnd();
}

void HeroDrag::HandleDrop() {
  if (CanDropOnGround())
    _dropDuration = DropDuration(_distanceToDrop);
  else
    DropOnGroundEdge();
  AnimateDrop();
}

// More than a test: on success it also sets the distance, the ray's direction and the landing
// place that the drop uses.
bool HeroDrag::CanDropOnGround() {
  Vec3 feet = _heroBottomPoint ? _heroBottomPoint->Position() : Object().Position();
  LayerMask ground = LayerMask::Of({ConstantsSpellnook::layerGround});
  _rayDirection = -1;
  RayHit hit = Physics::Raycast(Vec2(feet), {0, -1}, INFINITY, ground);
  // Down is tried first, up only when nothing lies below, as when the hero was let go beneath the
  // floor's level.
  if (!hit) {
    hit = Physics::Raycast(Vec2(feet), {0, 1}, INFINITY, ground);
    if (hit) _rayDirection = 1;
  }
  if (!hit) {
    Log::Warning("No Floor Detected!");
    return false;
  }
  _distanceToDrop = hit.distance;
  Vec3 at = Object().Position();
  // The whole object moves by the distance measured from the feet, so the feet meet the floor.
  // With the hero at 5, feet at 3 and floor at 1, the distance is 2 and the hero lands at 3.
  _dropPosition = {at.x, at.y + _distanceToDrop * _rayDirection, 0};
  return true;
}

void HeroDrag::DropOnGroundEdge() {
  Vec3 at = Object().Position();
  float x = at.x <= 0 ? _leftRightEdgePositionX.x : _leftRightEdgePositionX.y;
  // Onto the back of the floor: the hall's floor does not lie at height 0.
  _dropPosition = {x, _minMaxGroundPositionY.y, 0};
  // Measured along the straight line to the edge and made shorter by half again the speed: a
  // distance of 12 gives 1.2 seconds, then 0.8. The division comes after the 0.1 minimum, so the
  // result may be below it.
  _dropDuration = DropDuration(glm::distance(at, _dropPosition)) / 1.5f;
}

void HeroDrag::AnimateDrop() {
  bool onFloor = std::abs(_distanceToDrop) < 0.001f;
  float bounceHeight = onFloor ? 0.2f : 0.5f, bounceSeconds = onFloor ? 0.1f : 0.25f;
  Vec3 landing = _dropPosition;
  _positionTween.Kill();
  // Falls, switches the limbs off and restores the layer on touching down, then bounces up and
  // back. Order and scale follow the height only during the fall, not the bounce.
  _positionTween =
      Tweens::Sequence()
          .Append(Tweens::Move(&Object(), landing, _dropDuration)
                      .Ease(Ease::InFlash)
                      .OnUpdate(this, [this] { UpdateHeroOrderAndScale(); }))
          .AppendCall(this,
                      [this] {
                        for (const Ref<RotationConstraint>& limb : _rotationConstraints)
                          if (limb) limb->SetEnabled(false);
                        ChangeSortingLayer(_defaultSortingLayer);
                      })
          .Append(Tweens::Move(&Object(), landing + Vec3(0, bounceHeight, 0), bounceSeconds)
                      .Ease(Ease::OutSine))
          .Append(Tweens::Move(&Object(), landing, bounceSeconds).Ease(Ease::InSine))
          .AppendCall(this, [this] {
            // Saved as the last step, so the stored place is the resting one and not a point of
            // the bounce.
            Vec3 at = Object().Position(), scale = Object().LocalScale();
            GameDataPrefs::SetHeroPosition({at.x, at.y});
            GameDataPrefs::SetHeroScale({scale.x, scale.y});
          });
  // Runs beside the fall and for as long, so the hero is upright when it lands.
  ResetRotationConstraints(_dropDuration);
}

void HeroDrag::ResetRotationConstraints(float duration) {
  for (size_t i = 0; i < _rotationConstraints.size(); ++i) {
    Ref<RotationConstraint> limb = _rotationConstraints[i];
    if (!limb) continue;
    // An earlier reset of the same limb would otherwise go on writing its weight against the new
    // one.
    _rotationConstraintsTweeners[i].Kill();
    // The limb is captured by copy because the tween outlasts the loop, and is tested again at
    // each step in case it has gone by then.
    _rotationConstraintsTweeners[i] = Tweens::Value<float>(this, limb->Weight(), 0, duration,
                                                           [limb](float weight) {
                                                             if (limb) limb->SetWeight(weight);
                                                           })
                                          .Ease(Ease::InOutSine)
                                          .OnComplete(this, [this] {
                                            SetInclination(_initialInclination);
                                            if (!_heroBody) return;
                                            Vec3 angles = _heroBody->LocalAngles();
                                            // Clears only the body's sideways tilt; the other two
                                            // angles are kept.
                                            _heroBody->SetLocalAngles({angles.x, angles.y, 0});
                                          });
  }
  _changeInclinationTween.Kill();
  // Back to upright, which is the middle of the lean, not one of its ends.
  _changeInclinationTween = Tweens::Value<float>(this, _currentInclination, _initialInclination,
                                                 duration, [this](float value) {
                                                   // The field and the animator are set together, so a
                                                   // lift in the middle of the tween carries on from
                                                   // the lean that is showing.
                                                   _currentInclination = value;
                                                   SetInclination(value);
                                                 });
}

void HeroDrag::HandleDropAfterAnimationEnd() {
  if (!_shouldDropAfterAnimationEnd) return;
  // If the child holds the hero when the animation ends, nothing falls now. Clearing the flag lets
  // `HandleDragEnd` drop it as soon as it is let go.
  if (!_isDragging) HandleDrop();
  _shouldDropAfterAnimationEnd = false;
}

// Stops a fall where it is without moving the hero to the floor, cancels a postponed drop and
// resets limbs and lean over no time.
void HeroDrag::ResetDrag() {
  TryEnableDrag();
  _positionTween.Kill();
  _shouldDropAfterAnimationEnd = false;
  ResetRotationConstraints(0);
}

void HeroDrag::ChangeDragSpeedByTween(float newValue, float duration) {
  _changeDragSpeedTween.Kill();
  // Starts from the speed of the moment, so a hero caught again soon after being let go speeds up
  // from what is left.
  _changeDragSpeedTween =
      Tweens::Value<float>(this, _currentDragSpeed, newValue, duration, [this](float value) {
        _currentDragSpeed = value;
      }).Ease(Ease::InOutSine);
}

// Switches touching as a whole, taps included, while `_canDrag` stops only carrying.
void HeroDrag::ToggleDragArea(bool enabled) {
  if (_collider) _collider->SetEnabled(enabled);
}

void HeroDrag::ChangeSortingLayer(SortingLayer layer) {
  if (_sortingGroup) _sortingGroup->SetSortingLayer(layer);
}

}  // namespace Spellnook
