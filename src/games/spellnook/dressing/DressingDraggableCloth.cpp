/*
 * Carries a cloth between its row and the raccoon while the rows rearrange around it. A drag or a
 * tap first records the cloth in the shared event hub, and the hub's events then reach every cloth
 * and row. Clothes use the record to tell whether a drop concerns them; rows use it to re-centre,
 * close a gap or take a cloth back. The record is therefore set before the first event of a move
 * and cleared after its last.
 */
#include "games/spellnook/dressing/DressingDraggableCloth.h"

#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroDressing.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook {

using namespace Common;

namespace {

// Empty when there is no raccoon, so callers test the result before using it.
Ref<DressingClothSlot> SlotOf(ClothType type) {
  return HeroDressing::Instance ? HeroDressing::Instance->GetSlotByType(type)
                                : Ref<DressingClothSlot>();
}

}  // namespace

EmotionType DressingClothEmotion::GetRandomEmotion() {
  return kit::DrawClothEmotion(_defaultEmotion);
}

// Finds the hub on first use and keeps it. The hub must exist by then, because the result is
// dereferenced at once.
DressingEvents& DressingDraggableCloth::Hub() {
  if (!_events) _events = DressingEvents::Instance;
  return *_events;
}

bool DressingDraggableCloth::IsMoving() const {
  // Reads the kept reference instead of calling Hub(), so a cloth that never reached the hub
  // simply answers no.
  return _events && _events->currentMovingCloth.Get() == &Object();
}

void DressingDraggableCloth::OnCreate() {
  DraggableClothCore::OnCreate();
  _collider = GetComponent<Collider>();
  _emotion = GetComponent<DressingClothEmotion>();
}

void DressingDraggableCloth::OnFirstFrame() {
  _subscribed = true;
  Gestures::On(GestureType::DragStart).Add(this, &DressingDraggableCloth::OnDragStart);
  Gestures::On(GestureType::Drag).Add(this, &DressingDraggableCloth::OnDrag);
  Gestures::On(GestureType::DragEnd).Add(this, &DressingDraggableCloth::OnDragEnd);
  Gestures::On(GestureType::Tap).Add(this, &DressingDraggableCloth::OnTap);
  Gestures::On(GestureType::Cancel).Add(this, &DressingDraggableCloth::OnCancel);
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Add(
        this, &DressingDraggableCloth::DestroyAppliedInOtherScene);
  Hub().DropSuccess.Add(this, &DressingDraggableCloth::HideObjectOnSuccess);
  Hub().DropFail.Add(this, &DressingDraggableCloth::FailObject);
  // Unlike FailObject, this has no moving check: every listening cloth turns its collider off.
  // HandleDragEnd clears the record right after the drop, while a refused cloth may still be
  // shrinking for ReturnSeconds; the rows turn colliders on again at ReturnObject.
  Hub().DropFail.Add(this, &DressingDraggableCloth::DisableCollider);
  Hub().MoveTapStart.Add(this, &DressingDraggableCloth::DisableCollider);
}

void DressingDraggableCloth::OnDestroy() {
  // Before the first frame nothing was added, so there is nothing to remove and no move to
  // release.
  if (!_subscribed) return;
  Gestures::On(GestureType::DragStart).Remove(this, &DressingDraggableCloth::OnDragStart);
  Gestures::On(GestureType::Drag).Remove(this, &DressingDraggableCloth::OnDrag);
  Gestures::On(GestureType::DragEnd).Remove(this, &DressingDraggableCloth::OnDragEnd);
  Gestures::On(GestureType::Tap).Remove(this, &DressingDraggableCloth::OnTap);
  Gestures::On(GestureType::Cancel).Remove(this, &DressingDraggableCloth::OnCancel);
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Remove(
        this, &DressingDraggableCloth::DestroyAppliedInOtherScene);
  if (!_events) return;
  _events->DropSuccess.Remove(this, &DressingDraggableCloth::HideObjectOnSuccess);
  _events->DropFail.Remove(this, &DressingDraggableCloth::FailObject);
  _events->DropFail.Remove(this, &DressingDraggableCloth::DisableCollider);
  _events->MoveTapStart.Remove(this, &DressingDraggableCloth::DisableCollider);
  // A cloth that goes with its room in mid-flight lets go of the lock, so that the next visit's
  // clothes can be taken.
  if (IsMoving()) {
    // The flag is shared by all clothes, so only the moving one may clear it here; another cloth's
    // destruction must not end a drag.
    _isDragging = false;
    _events->ResetCurrentMovingCloth();
  }
}

void DressingDraggableCloth::OnDragStart(Gesture& gesture) {
  if (!IsMine(gesture) || Hub().currentMovingCloth) return;
  _isDragging = true;
  TakeByFinger(gesture);
  // Recorded before MoveDragStart, because the rows' handlers read the record to see whether a
  // border cloth was taken.
  Hub().SetCurrentMovingCloth(&Object(), _clothName, _clothType, emotionType);
  Hub().MoveDragStart();
  MoveStart();
  // The cloth's row forgets it as the worn one, but wasApplied stays true. That flag later tells a
  // refused drop to shrink the cloth, and an accepted one that it was only put back.
  if (wasApplied) Hub().MoveStartAppliedObject();
  Signals::Get<HideTutorialSignal>().Dispatch();
}

void DressingDraggableCloth::OnDrag(Gesture& gesture) {
  if (!_isDragging || !IsMoving() || !IsTakingFinger(gesture)) return;
  FollowFinger(gesture, _touchOffset);
  Hub().Move();
}

void DressingDraggableCloth::OnDragEnd(Gesture& gesture) {
  if (!IsMine(gesture) || !_isDragging || !IsMoving() || !IsTakingFinger(gesture)) return;
  HandleDragEnd();
}

// Every cloth hears a cancel; only the one being dragged, by that finger, is let go.
void DressingDraggableCloth::OnCancel(Gesture& gesture) {
  if (_isDragging && IsMoving() && IsTakingFinger(gesture)) HandleDragEnd();
}

void DressingDraggableCloth::OnPause(bool paused) {
  // A drag still open on resume ends as if the finger had been lifted, and no gesture is needed
  // for it.
  if (!paused && _isDragging && IsMoving() && Hub().currentMovingClothName == _clothName)
    HandleDragEnd();
}

void DressingDraggableCloth::HandleDragEnd() {
  _isDragging = false;
  Ref<DressingEvents> hub = &Hub();
  // Judged where the finger let it go, not where it still trails after a quick drag.
  hub->DropClothAtPosition(CarriedTo(_touchOffset), &Object());
  hub->MoveDragEnd();
  // Cleared last: the success and failure handlers act only while IsMoving() holds, and the rows
  // read the cloth's kind from the same record.
  hub->ResetCurrentMovingCloth();
  _touchPosition = Vec3(0);
  // The drag's start hid the hint; until the tutorial is passed, each end of a drag asks for it
  // again after HintSeconds.
  if (!GameDataPrefs::IsDressingTutorialPassed())
    Signals::Get<ShowDelayedTutorialSignal>().Dispatch(HintSeconds);
}

void DressingDraggableCloth::OnTap(Gesture& gesture) {
  // A worn cloth ignores taps, so it comes off only by a drag.
  if (!IsMine(gesture) || wasApplied || Hub().currentMovingCloth) return;
  Ref<DressingClothSlot> slot = SlotOf(_clothType);
  // Checked before the record is set: with no slot there would be no flight, and so no
  // EndTapFlight to clear the record.
  if (!slot) return;
  Hub().SetCurrentMovingCloth(&Object(), _clothName, _clothType, emotionType);
  Hub().MoveTapStart();
  MoveStart();
  Signals::Get<HideTutorialSignal>().Dispatch();
  Lift();
  ChangePosition(slot->Object().Position(), true, Ease::InSine, FlySeconds,
                 {this, [this] { Hub().Move(); }}, {this, &DressingDraggableCloth::EndTapFlight});
}

// Keeps the order of HandleDragEnd, but judges the drop at the cloth's own position, since no
// finger carries it.
void DressingDraggableCloth::EndTapFlight() {
  Ref<DressingEvents> hub = &Hub();
  hub->DropClothAtPosition(Object().Position(), &Object());
  hub->MoveTapEnd();
  hub->ResetCurrentMovingCloth();
}

void DressingDraggableCloth::WearOnSlot() {
  if (Ref<DressingClothSlot> slot = SlotOf(_clothType)) Object().SetParent(&slot->Object());
  ToggleContent(false);
  // Zero is measured from the parent set above, so the cloth lands on the slot's origin; this has
  // to follow SetParent.
  ChangeLocalPosition(Vec3(0), false);
}

void DressingDraggableCloth::HideObjectOnSuccess() {
  if (!IsMoving()) return;
  WearOnSlot();
  // A tap turned this collider off at its start. The worn cloth needs it on to be dragged off
  // again, even though its content is hidden.
  EnableCollider();
  ChangeSortingLayer(_defaultSortingLayer);
  ChangeMaskInteraction(MaskInteraction::Inside);
}

void DressingDraggableCloth::FailObject() {
  if (!IsMoving()) return;
  // A worn cloth has no place in the ring to fly back to, so it shrinks and is added anew. One
  // straight from the row returns to its place.
  if (wasApplied) {
    ShrinkAway();
  } else {
    ReturnObject();
  }
}

void DressingDraggableCloth::ReturnObject() {
  // The event waits for the end of the flight, since it makes the rows lay themselves out and turn
  // colliders on.
  FlyBackToRow({this, [this] { Hub().ReturnObject(); }});
}

// Taken off the raccoon and let go beside it.
void DressingDraggableCloth::ShrinkAway() {
  ChangeScale(Vec3(0), true, Ease::InBack, ReturnSeconds,
              {this, [this] {
                 // The order matters: the reset clears wasApplied, the cloth then joins the ring,
                 // and only then does the event make the row lay out what the ring holds.
                 ResetObject();
                 if (_currentScroll) _currentScroll->AddObjectToScroll(this);
                 Hub().ReturnObject();
               }});
}

void DressingDraggableCloth::ResetObject() {
  ResetLooks();
  wasApplied = false;
  EnableCollider();
}

// Worn clothes ride on the raccoon, which outlives the room.
void DressingDraggableCloth::DestroyAppliedInOtherScene() {
  if (!wasApplied || !SpellnookScenesManager::Instance ||
      SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Dressing)
    return;
  Log::Info("Destroyed {}!", Object().Name());
  Object().Destroy();
}

void DressingDraggableCloth::Initialize() {
  wasApplied = false;
  // Read while the cloth still hangs in its row; WearOnSlot changes the parent, so it must come
  // after this call.
  _initialParent = Object().Parent();
  EnableCollider();
  ChangeMaskInteraction(MaskInteraction::Inside);
}

void DressingDraggableCloth::SetEmotion(int sadObjectsNumber) {
  emotionType = kit::ClothEmotionWithin(
      sadObjectsNumber, _emotion ? _emotion->GetRandomEmotion() : EmotionType::Happy);
}

void DressingDraggableCloth::ToggleCollider(bool state) {
  if (_collider) _collider->SetEnabled(state);
}

void DressingDraggableCloth::ToggleVisibleObject(bool state) {
  Object().SetActive(state);
  ToggleContent(state);
  ToggleCollider(state);
}

// ---------------------------------------------------------------------------------------------

DressingEvents& DressingScroll::Hub() {
  if (!_events) _events = DressingEvents::Instance;
  return *_events;
}

void DressingScroll::OnFirstFrame() {
  _controlButtons = GetComponent<DressingButtons>();
  _ring.objects.clear();
  // One quota is used up along the row in list order. With 3 and draws of sad, happy, sad, sad,
  // sad it goes 2, 2, 1, 0, and the fifth cloth is made happy.
  int sadQuota = _sadObjectsNumber;
  for (const Ref<DressingDraggableCloth>& cloth : _objects) {
    if (!cloth) continue;
    cloth->SetCurrentScroll(*this);
    cloth->Initialize();
    cloth->SetEmotion(sadQuota);
    if (HeroDressing::Instance && HeroDressing::Instance->IsClothApplied(cloth->clothName())) {
      _appliedObject = cloth;
      // Set after Initialize, which clears it. A worn cloth stays out of the ring, so the row
      // shows no gap for it.
      cloth->wasApplied = true;
      cloth->WearOnSlot();
    } else {
      cloth->ToggleSortingGroup(false);
      _ring.objects.push_back(cloth);
    }
    if (cloth->emotionType == EmotionType::Sad && sadQuota > 0) --sadQuota;
  }
  // Needs the finished ring, so it follows the loop, and the layout follows it.
  _ring.CenterWindow(_onSceneCount);
  InitScroll();
  if (_controlButtons) _controlButtons->EnableButtons();

  Hub().MoveDragStart.Add(this, &DressingScroll::MoveObjectsOnDrag);
  Hub().MoveTapStart.Add(this, &DressingScroll::MoveObjectsOnDrag);
  Hub().MoveStartAppliedObject.Add(this, &DressingScroll::ResetAppliedObject);
  Hub().DropSuccess.Add(this, &DressingScroll::MoveObjectsOnDropSuccess);
  // Finds worn clothes by wasApplied, which MoveObjectsOnDropSuccess, added just before, sets on a
  // newly worn cloth.
  Hub().DropSuccess.Add(this, &DressingScroll::EnableAppliedObjects);
  Hub().ReturnObject.Add(this, &DressingScroll::InitScroll);
  Hub().ReturnObject.Add(this, &DressingScroll::EnableColliderVisibleObjects);
  Hub().ScrollMoveEnd.Add(this, &DressingScroll::EnableColliderVisibleObjects);
}

void DressingScroll::OnDestroy() {
  if (!_events) return;
  _events->MoveDragStart.Remove(this, &DressingScroll::MoveObjectsOnDrag);
  _events->MoveTapStart.Remove(this, &DressingScroll::MoveObjectsOnDrag);
  _events->MoveStartAppliedObject.Remove(this, &DressingScroll::ResetAppliedObject);
  _events->DropSuccess.Remove(this, &DressingScroll::MoveObjectsOnDropSuccess);
  _events->DropSuccess.Remove(this, &DressingScroll::EnableAppliedObjects);
  _events->ReturnObject.Remove(this, &DressingScroll::InitScroll);
  _events->ReturnObject.Remove(this, &DressingScroll::EnableColliderVisibleObjects);
  _events->ScrollMoveEnd.Remove(this, &DressingScroll::EnableColliderVisibleObjects);
}

void DressingScroll::InitScroll() { _ring.Lay(_positionOffsetX); }

void DressingScroll::MoveObjectsOnClick(bool isDirectionRight) {
  // An arrow steps the whole ring, and as -1 is no valid index, no cloth counts as held.
  MoveObjects(isDirectionRight, _scrollDuration, static_cast<int>(_ring.objects.size()), -1);
}

void DressingScroll::MoveObjects(bool isDirectionRight, float duration, int numberOfObjects,
                                 int heldIndex) {
  _ring.MoveObjects(isDirectionRight, duration, _scrollCurve, numberOfObjects, heldIndex,
                    _positionOffsetX, *this, [this] { Hub().ScrollMoveEnd(); });
}

void DressingScroll::MoveObjectsOnDrag() {
  SceneObject* moving = Hub().currentMovingCloth.Get();
  int n = static_cast<int>(_ring.objects.size());
  auto is = [moving](const Ref<DressingDraggableCloth>& cloth) {
    return moving && cloth && &cloth->Object() == moving;
  };
  // Brings the taken cloth to the selected place, because a successful drop wears the ring's
  // selected cloth. With A, B, C in view, taking A steps right, taking C steps left, and taking B
  // moves nothing.
  if (is(_ring.leftBorderObject)) {
    MoveObjects(true, _scrollDuration, n, _ring.selectedIndex);
  } else if (is(_ring.rightBorderObject)) {
    MoveObjects(false, _scrollDuration, n, _ring.selectedIndex);
  }
  // Every row hears the start of a move, so the arrows stop in rows that don't hold the cloth too.
  if (_controlButtons) _controlButtons->DisableButtons();
}

void DressingScroll::MoveObjectsOnDropSuccess() {
  // All rows hear the success; only the one of the cloth's kind changes.
  if (Hub().currentMovingClothType != _objectsType) return;
  SceneObject* moving = Hub().currentMovingCloth.Get();
  Ref<DressingDraggableCloth> cloth =
      moving ? moving->GetComponent<DressingDraggableCloth>() : Ref<DressingDraggableCloth>();
  // The cloth was lifted off and put back. It never joined the ring, so recording it again, after
  // ResetAppliedObject cleared it, is enough.
  if (cloth && cloth->wasApplied) {
    _appliedObject = cloth;
    return;
  }
  ReplaceAppliedObject();
  _ring.TakeVisibleObjects();
  // Closes the gap by stepping part of the ring: a selectedIndex of 2 passes 3 objects, not the
  // full count an arrow uses.
  MoveObjects(true, _scrollDuration, _ring.selectedIndex + 1, -1);
}

void DressingScroll::ReplaceAppliedObject() {
  // The ring is handed the cloth worn before and gives back the one worn now. The new cloth is
  // marked as worn here, not in its own success handler.
  _appliedObject = _ring.WearSelected(_appliedObject);
  if (_appliedObject) _appliedObject->wasApplied = true;
}

void DressingScroll::ResetAppliedObject() {
  // Forgotten as soon as the drag starts, so that a refused drop leaves the row with no worn cloth
  // to bring back later.
  if (Hub().currentMovingClothType == _objectsType) _appliedObject = {};
}

void DressingScroll::EnableColliderVisibleObjects() {
  _ring.EnableVisibleColliders();
  EnableAppliedObjects();
}

void DressingScroll::EnableAppliedObjects() {
  // Goes through the full list instead of the ring, since worn clothes are not in the ring.
  for (const Ref<DressingDraggableCloth>& cloth : _objects)
    if (cloth && cloth->wasApplied) cloth->EnableCollider();
}

}  // namespace Spellnook
