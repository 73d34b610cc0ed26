/*
 * Carries a cloth through its trip: taken by a finger, lifted, moved after the finger, then flown
 * back to its row or reset at once. `TakeByFinger` has to run before `FollowFinger`, because it
 * records the grip that `CarriedTo` subtracts. Place and size have one stored tween each, and the
 * `Change...` methods kill the stored one before they set or start anything. Lifting and flying
 * back undo each other in sorting group, layer, mask and scale, so a change to one usually needs
 * its match in the other.
 */
#include "kit/dressing/DraggableClothCore.h"

namespace VezodOdod::CoreFramework::inline DressingModule {

void DraggableClothCore::OnCreate() {
  // Collected once, so a renderer added below the cloth later is not reached by
  // `ChangeMaskInteraction`.
  _spriteRenderers = Object().GetComponentsInChildren<SpriteRenderer>(Search::All);
  _sortingGroup = GetComponent<SortingGroup>();
}

void DraggableClothCore::Lift() {
  ToggleSortingGroup(true);
  ChangeSortingLayer(_draggingSortingLayer);
  ChangeMaskInteraction(MaskInteraction::None);
  ChangeScale(_draggingScale, true, Ease::OutSine, GrowSeconds);
}

void DraggableClothCore::FlyBackToRow(Callback<> onArrived) {
  ReturnStart();
  ChangeScale(_defaultScale, true, Ease::OutSine, GrowSeconds);
  ChangeLocalPosition(_defaultPosition, true, Ease::OutSine, GrowSeconds,
                      {this, [this, onArrived = std::move(onArrived)] {
                         // Mask, layer and group are put back on arrival, not at the start, so the
                         // cloth stays visible outside the row's window during the flight.
                         // `onArrived` comes last and finds the cloth already at rest.
                         ChangeMaskInteraction(MaskInteraction::Inside);
                         ChangeSortingLayer(_defaultSortingLayer);
                         ToggleSortingGroup(false);
                         if (onArrived) onArrived();
                       }});
}

void DraggableClothCore::ResetLooks() {
  Object().SetActive(false);
  ResetParent();
  ToggleSortingGroup(false);
  ToggleContent(false);
  ChangeSortingLayer(_defaultSortingLayer);
  ChangeScale(_defaultScale, false);
  ChangeMaskInteraction(MaskInteraction::Inside);
}

void DraggableClothCore::FollowTowards(Vec3 target) {
  // A glide still running would write the position as well and pull against the finger.
  _positionTweener.Kill();
  // With the default coefficient of 10, a frame of 0.02 s covers 0.2 of the remaining way. A frame
  // of 0.1 s or more gives 1 and lands on the target; without the clamp it would overshoot.
  float t = Clamp(Time::Delta() * _dragSpeedCoefficient, 0.f, 1.f);
  Vec3 position = Object().Position();
  Object().SetPosition(position + (target - position) * t);
}

void DraggableClothCore::TakeByFinger(const Gesture& gesture) {
  _fingerIndex = gesture.fingerIndex;
  _touchPosition = gesture.WorldPoint(Object().Position().z);
  // Keeps the cloth from jumping its centre to the finger: touched at x 5 while lying at x 3, it
  // stores 2, and a finger at x 9 then carries it to 7.
  _deltaPosition = _touchPosition - Object().Position();
  ToggleContent(true);
  Lift();
}

void DraggableClothCore::FollowFinger(const Gesture& gesture, Vec3 offset) {
  _touchPosition = gesture.WorldPoint(Object().Position().z);
  FollowTowards(CarriedTo(offset));
}

void DraggableClothCore::ChangeScale(Vec3 newScale, bool isByTween, Ease ease, float duration,
                                     Callback<> onComplete) {
  _scaleTweener.Kill();
  if (!isByTween) return Object().SetLocalScale(newScale);
  _scaleTweener = Tweens::Scale(&Object(), newScale, duration).Ease(ease);
  if (onComplete) _scaleTweener.OnComplete(std::move(onComplete));
}

void DraggableClothCore::ChangePosition(Vec3 newPosition, bool isByTween, Ease ease, float duration,
                                        Callback<> onUpdate, Callback<> onComplete) {
  _positionTweener.Kill();
  if (!isByTween) return Object().SetPosition(newPosition);
  _positionTweener = Tweens::Move(&Object(), newPosition, duration).Ease(ease);
  if (onUpdate) _positionTweener.On(Tween::Moment::Update, std::move(onUpdate));
  if (onComplete) _positionTweener.OnComplete(std::move(onComplete));
}

void DraggableClothCore::ChangeLocalPosition(Vec3 newPosition, bool isByTween, Ease ease,
                                             float duration, Callback<> onComplete) {
  _positionTweener.Kill();
  if (!isByTween) return Object().SetLocalPosition(newPosition);
  _positionTweener = Tweens::LocalMove(&Object(), newPosition, duration).Ease(ease);
  if (onComplete) _positionTweener.OnComplete(std::move(onComplete));
}

void DraggableClothCore::KillTweens() {
  _positionTweener.Kill();
  _scaleTweener.Kill();
  // `ClothRing::MoveObjects` starts glides on this object without storing them in
  // `_positionTweener`, so killing the two stored tweens would not reach those.
  Tweens::Kill(&Object());
}

void DraggableClothCore::ChangeMaskInteraction(MaskInteraction mode) {
  for (const Ref<SpriteRenderer>& renderer : _spriteRenderers)
    if (renderer) renderer->SetMaskInteraction(mode);
}

void DraggableClothCore::ChangeSortingLayer(SortingLayer newLayerId) {
  if (_sortingGroup) _sortingGroup->SetSortingLayer(newLayerId);
}

void DraggableClothCore::ToggleSortingGroup(bool state) {
  if (_sortingGroup) _sortingGroup->SetEnabled(state);
}

void DraggableClothCore::ToggleContent(bool state) {
  if (_content) _content->SetActive(state);
}

void DraggableClothCore::ResetParent() {
  if (_initialParent) Object().SetParent(_initialParent);
}

}  // namespace VezodOdod::CoreFramework::inline DressingModule
