/*
 * Builds one row of clothes and moves it in answer to the hub's events. The first frame
 * subscribes, prepares the clothes, sorts them into the ring, lays the ring out and starts the
 * opening glide, in that order. From then on drags, drops and returns arrive through the hub,
 * which the scrolls share, so handlers check the cloth or its type before they change the row. The
 * worn cloth is kept in _appliedObject, outside the ring.
 */
#include "games/dressing/scroll/DressingScroll.h"

#include <algorithm>
#include <memory>

#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/hero/DressingHero.h"
#include "games/dressing/scroll/DressingExtensions.h"

namespace Dressing {

namespace {

Ref<ClothSlot> CurrentSlot(ClothType type) {
  Ref<DressingHero> hero =
      DressingEvents::Instance ? DressingEvents::Instance->Hero() : Ref<DressingHero>();
  return hero ? hero->GetSlotByType(type) : Ref<ClothSlot>();
}

}  // namespace

// Looks the hub up on first use and keeps it, so that OnDestroy unsubscribes from the same hub the
// first frame subscribed to. There must be an instance by the first call.
DressingEvents& DressingScroll::Hub() {
  if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
  return *_dressingEvents;
}

void DressingScroll::OnFirstFrame() {
  Hub().MoveStart.Add(this, &DressingScroll::MoveObjectsOnDrag);
  Hub().MoveStartAppliedObject.Add(this, &DressingScroll::ResetAppliedObject);
  Hub().DropSuccess.Add(this, &DressingScroll::MoveObjectsOnDropSuccess);
  // Relies on the WasApplied mark that MoveObjectsOnDropSuccess sets on a newly worn cloth, and is
  // added after it.
  Hub().DropSuccess.Add(this, &DressingScroll::EnableAppliedObjects);
  Hub().ReturnObject.Add(this, &DressingScroll::InitScroll);
  Hub().ReturnObject.Add(this, &DressingScroll::EnableColliderVisibleObjects);
  Hub().ScrollMoveEnd.Add(this, &DressingScroll::EnableColliderVisibleObjects);

  // The quota is shared by the whole row: from 3, once two clothes have come out sad, the next one
  // is offered 1.
  int sadQuota = _data->SadObjectsNumber();
  for (const Ref<DraggableCloth>& cloth : _objects) {
    cloth->SetCurrentScroll(*this);
    cloth->Initialize();
    cloth->SetEmotion(sadQuota);
    if (cloth->Emotion == EmotionType::Sad && sadQuota > 0) --sadQuota;
  }

  // Sorting fills the ring, so it has to come before the window is centred and the clothes are
  // laid out.
  SortObjects();
  _ring.CenterWindow(3);
  InitScroll();
  StartRoutine(VisualizeAutoScroll());
}

void DressingScroll::OnDestroy() {
  if (_dressingEvents) {
    _dressingEvents->MoveStart.Remove(this, &DressingScroll::MoveObjectsOnDrag);
    _dressingEvents->MoveStartAppliedObject.Remove(this, &DressingScroll::ResetAppliedObject);
    _dressingEvents->DropSuccess.Remove(this, &DressingScroll::MoveObjectsOnDropSuccess);
    _dressingEvents->DropSuccess.Remove(this, &DressingScroll::EnableAppliedObjects);
    _dressingEvents->ReturnObject.Remove(this, &DressingScroll::InitScroll);
    _dressingEvents->ReturnObject.Remove(this, &DressingScroll::EnableColliderVisibleObjects);
    _dressingEvents->ScrollMoveEnd.Remove(this, &DressingScroll::EnableColliderVisibleObjects);
  }
  // Wakes a glide that is still waiting, so that it ends without touching the buttons. The source
  // is there only once the glide has begun.
  if (_cancellationTokenSource && !_cancellationTokenSource->IsCancelled())
    _cancellationTokenSource->Cancel();
}

// Orders the row as clothes of sets the hero wears nothing of, then unique clothes, then the
// unworn rest of applied sets. With sets A, B, C, a unique hat U and just A's costume worn, the
// hats come out as B C U A; with A's hat worn it goes to the hero and B C U remain.
void DressingScroll::SortObjects() {
  ClothType type = _data->ObjectsType();
  _clothSetsContainer->InitializeAppliedClothes();
  const HeroClothSet* worn = WornClothes();
  auto isWorn = [worn](const Ref<DraggableCloth>& cloth) {
    return worn && cloth && worn->HasClothByName(cloth->GetClothName());
  };

  for (const DraggableClothSet& set : _clothSetsContainer->ClothSets()) {
    Ref<DraggableCloth> cloth = set.GetClothByType(type);
    if (!cloth) continue;
    if (!_clothSetsContainer->IsApplied(set)) {
      _sortedObjects.push_back(cloth);
      continue;
    }
    // An earlier set that is not applied may have listed the same cloth, which would then stand in
    // the row twice.
    std::erase(_sortedObjects, cloth);
    if (isWorn(cloth)) {
      InitializeAppliedObject(cloth);
    } else {
      _appliedSetOtherObjects.push_back(cloth);
    }
  }

  Ref<DraggableCloth> applied = _clothSetsContainer->GetUniqueAppliedClothByType(type);
  if (applied) InitializeAppliedObject(applied);
  for (const Ref<DraggableCloth>& cloth : _clothSetsContainer->GetUniqueClothesByType(type)) {
    // Compared by name, so a unique cloth that shares the worn one's name stays out of the ring
    // too.
    if (applied && cloth->GetClothName() == applied->GetClothName()) continue;
    _sortedObjects.push_back(cloth);
  }
  std::ranges::copy(_appliedSetOtherObjects, std::back_inserter(_sortedObjects));
  SetObjectsInitialIndices();
}

// Turns the ring against the coming glide. Five clothes a to e are arranged as d b a c e; with
// start index 0 and 4 steps to the right, the rotation by +4 gives e d b a c, four places to the
// left.
void DressingScroll::SetObjectsInitialIndices() {
  std::ranges::copy(_sortedObjects, std::back_inserter(_ring.objects));
  DressingExtensions::RearrangeFromCenter(_ring.objects);
  int steps = _autoScrollData->AutoScrollNumber();
  DressingExtensions::Rotate(_ring.objects, _initialClothSetter->GetCachedIndex(),
                             _autoScrollData->AutoScrollDirection() ? steps : -steps);
}

// Puts a cloth on the hero without a drag. The WasApplied mark makes a later drop of it count as
// putting it back, and lets EnableAppliedObjects find it.
void DressingScroll::InitializeAppliedObject(Ref<DraggableCloth> cloth) {
  _appliedObject = cloth;
  cloth->WasApplied = true;
  cloth->MainCollider().ClothOnHero();
  cloth->ToggleContent(false);
  cloth->ChangeScaleToDrag();
  if (Ref<ClothSlot> slot = CurrentSlot(cloth->GetClothType())) {
    // The parent comes first, because the zero position is meant within the slot. Without a slot
    // the cloth stays where it is.
    cloth->Object().SetParent(&slot->Object());
    cloth->Object().SetLocalPosition(Vec3(0));
  }
}

void DressingScroll::InitScroll() { _ring.Lay(_data->PositionOffsetX()); }

void DressingScroll::MoveObjectsOnClick(bool isDirectionRight) {
  MoveObjects(isDirectionRight, _data->ScrollDuration(), _data->ScrollCurve(),
              static_cast<int>(_ring.objects.size()), -1);
}

void DressingScroll::MoveObjects(bool isDirectionRight, float duration, const Curve& animationCurve,
                                 int numberOfObjects, int draggingObjectIndex) {
  _ring.MoveObjects(isDirectionRight, duration, animationCurve, numberOfObjects,
                    draggingObjectIndex, _data->PositionOffsetX(), *this,
                    [this] { Hub().OnScrollMoveEnd(); });
}

// Requests the steps one after another without waiting, each with the full duration. Zero or fewer
// steps do nothing.
void DressingScroll::MoveMultipleObjects(bool isDirectionRight, const Curve& animationCurve,
                                         int scrollNumber, float scrollDuration) {
  for (int step = 0; step < scrollNumber; ++step)
    MoveObjects(isDirectionRight, scrollDuration, animationCurve,
                static_cast<int>(_ring.objects.size()), -1);
}

void DressingScroll::MoveObjectsOnDrag() {
  Ref<DraggableCloth> moving = Hub().CurrentMovingCloth();
  int n = static_cast<int>(_ring.objects.size());
  // A cloth taken from the left edge steps the row right, and one from the right edge steps it
  // left. The middle cloth, or one of another row, causes no step.
  if (moving && moving == _ring.leftBorderObject.Get()) {
    MoveObjects(true, _data->ScrollDuration(), _data->ScrollCurve(), n, _ring.selectedIndex);
  } else if (moving && moving == _ring.rightBorderObject.Get()) {
    MoveObjects(false, _data->ScrollDuration(), _data->ScrollCurve(), n, _ring.selectedIndex);
  }
  _controlButtons->DisableButtons();
}

void DressingScroll::MoveObjectsOnDropSuccess() {
  if (Hub().CurrentMovingClothType() != _data->ObjectsType()) return;
  Ref<DraggableCloth> moving = Hub().CurrentMovingCloth();
  // A worn cloth was lifted and dropped on the hero again. It left no gap in the ring, so it is
  // just noted again after ResetAppliedObject cleared it.
  if (moving && moving->WasApplied) {
    _appliedObject = moving;
    return;
  }
  ReplaceAppliedObject();
  _ring.TakeVisibleObjects();
  // Passes a smaller count than the other moves do: with selectedIndex 2 it is 3, not the size of
  // the ring.
  MoveObjects(true, _data->ScrollDuration(), _data->ScrollCurve(), _ring.selectedIndex + 1, -1);
}

void DressingScroll::ReplaceAppliedObject() {
  _appliedObject = _ring.WearSelected(_appliedObject);
  if (_appliedObject) _appliedObject->WasApplied = true;
}

void DressingScroll::ResetAppliedObject() {
  if (Hub().CurrentMovingClothType() == _data->ObjectsType()) _appliedObject = {};
}

void DressingScroll::EnableColliderVisibleObjects() {
  _ring.EnableVisibleColliders();
  EnableAppliedObjects();
}

void DressingScroll::EnableAppliedObjects() {
  // Goes through _objects, since a worn cloth is not in the ring.
  for (const Ref<DraggableCloth>& cloth : _objects)
    if (cloth && cloth->WasApplied) cloth->EnableCollider();
}

Task<> DressingScroll::VisualizeAutoScroll() {
  _cancellationTokenSource.emplace();
  _controlButtons->DisableButtons();
  float seconds = _autoScrollData->AutoScrollDuration();
  MoveMultipleObjects(_autoScrollData->AutoScrollDirection(), _data->ScrollCurve(),
                      _autoScrollData->AutoScrollNumber(), seconds);
  try {
    // Waits for one step's duration, not for the sum: 4 steps of 0.75 s hold the arrows for 0.75
    // s.
    co_await Seconds(seconds, _cancellationTokenSource->Token());
  } catch (const Cancelled&) {
    co_return;
  }
  _controlButtons->EnableButtons();
}

}  // namespace Dressing
