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

void DressingButtons::OnFirstFrame() {
  _dressingEvents = DressingEvents::Instance;
  _dressingEvents->DropFail.Add(this, &DressingButtons::DisableButtons);
  _dressingEvents->DropSuccess.Add(this, &DressingButtons::EnableButtons);
  _dressingEvents->ReturnObject.Add(this, &DressingButtons::EnableButtons);
}

void DressingButtons::OnDestroy() {
  if (!_dressingEvents) return;
  _dressingEvents->DropFail.Remove(this, &DressingButtons::DisableButtons);
  _dressingEvents->DropSuccess.Remove(this, &DressingButtons::EnableButtons);
  _dressingEvents->ReturnObject.Remove(this, &DressingButtons::EnableButtons);
}

void DressingButtons::Toggle(bool state) {
  for (const Ref<Component>& button : {buttonLeft, buttonRight})
    if (button) button->SetEnabled(state);
}

DressingEvents& DressingScroll::Hub() {
  if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
  return *_dressingEvents;
}

void DressingScroll::OnFirstFrame() {
  Hub().MoveStart.Add(this, &DressingScroll::MoveObjectsOnDrag);
  Hub().MoveStartAppliedObject.Add(this, &DressingScroll::ResetAppliedObject);
  Hub().DropSuccess.Add(this, &DressingScroll::MoveObjectsOnDropSuccess);
  Hub().DropSuccess.Add(this, &DressingScroll::EnableAppliedObjects);
  Hub().ReturnObject.Add(this, &DressingScroll::InitScroll);
  Hub().ReturnObject.Add(this, &DressingScroll::EnableColliderVisibleObjects);
  Hub().ScrollMoveEnd.Add(this, &DressingScroll::EnableColliderVisibleObjects);

  int sadQuota = _data->SadObjectsNumber();
  for (const Ref<DraggableCloth>& cloth : _objects) {
    cloth->SetCurrentScroll(*this);
    cloth->Initialize();
    cloth->SetEmotion(sadQuota);
    if (cloth->Emotion == EmotionType::Sad && sadQuota > 0) --sadQuota;
  }

  SortObjects();
  int m = static_cast<int>(_currentObjects.size()) / 2;
  _leftBorderIndex = m - 1;
  _selectedIndex = m;
  _rightBorderIndex = m + 1;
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
  if (_cancellationTokenSource && !_cancellationTokenSource->IsCancelled())
    _cancellationTokenSource->Cancel();
}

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
    if (applied && cloth->GetClothName() == applied->GetClothName()) continue;
    _sortedObjects.push_back(cloth);
  }
  std::ranges::copy(_appliedSetOtherObjects, std::back_inserter(_sortedObjects));
  SetObjectsInitialIndices();
}

void DressingScroll::SetObjectsInitialIndices() {
  std::ranges::copy(_sortedObjects, std::back_inserter(_currentObjects));
  DressingExtensions::RearrangeFromCenter(_currentObjects);
  int steps = _autoScrollData->AutoScrollNumber();
  DressingExtensions::Rotate(_currentObjects, _initialClothSetter->GetCachedIndex(),
                             _autoScrollData->AutoScrollDirection() ? steps : -steps);
}

void DressingScroll::InitializeAppliedObject(Ref<DraggableCloth> cloth) {
  _appliedObject = cloth;
  cloth->WasApplied = true;
  cloth->MainCollider().ClothOnHero();
  cloth->ToggleContent(false);
  cloth->ChangeScaleToDrag();
  if (Ref<ClothSlot> slot = CurrentSlot(cloth->GetClothType())) {
    cloth->Object().SetParent(&slot->Object());
    cloth->Object().SetLocalPosition(Vec3(0));
  }
}

Ref<DraggableCloth> DressingScroll::At(int index) const {
  int n = static_cast<int>(_currentObjects.size());
  if (n == 0) return {};
  return _currentObjects[(index % n + n) % n];
}

void DressingScroll::TakeVisibleObjects() {
  _leftBorderObject = At(_leftBorderIndex);
  _selectedObject = At(_selectedIndex);
  _rightBorderObject = At(_rightBorderIndex);
}

void DressingScroll::RecomputeDefaultPositions() {
  for (int i = 0; i < static_cast<int>(_currentObjects.size()); ++i)
    _currentObjects[i]->SetDefaultPosition(
        Vec3(_data->PositionOffsetX() * static_cast<float>(i - _selectedIndex), 0, 0));
}

void DressingScroll::InitScroll() {
  RecomputeDefaultPositions();
  for (int i = 0; i < static_cast<int>(_currentObjects.size()); ++i) {
    const Ref<DraggableCloth>& cloth = _currentObjects[i];
    cloth->Object().SetLocalPosition(cloth->DefaultPosition());
    cloth->ToggleCollider(i >= _leftBorderIndex && i <= _rightBorderIndex);
  }
  TakeVisibleObjects();
}

void DressingScroll::MoveObjectsOnClick(bool isDirectionRight) {
  MoveObjects(isDirectionRight, _data->ScrollDuration(), _data->ScrollCurve(),
              static_cast<int>(_currentObjects.size()), -1);
}

void DressingScroll::MoveObjects(bool isDirectionRight, float duration, const Curve& animationCurve,
                                 int numberOfObjects, int draggingObjectIndex) {
  int n = static_cast<int>(_currentObjects.size());
  if (n == 0) return;
  Ref<DraggableCloth> wrapping =
      isDirectionRight ? _currentObjects.back() : _currentObjects.front();
  Ref<DraggableCloth> revealed =
      isDirectionRight ? At(_leftBorderIndex - 1) : At(_rightBorderIndex + 1);
  int insertion = isDirectionRight ? 0 : n - 1;
  revealed->ToggleVisibleObject(true);

  Vec3 place = _currentObjects[insertion]->Object().LocalPosition();
  if (isDirectionRight) {
    _currentObjects.pop_back();
    _currentObjects.insert(_currentObjects.begin(), wrapping);
  } else {
    _currentObjects.erase(_currentObjects.begin());
    _currentObjects.push_back(wrapping);
  }
  wrapping->Object().SetLocalPosition(place);

  TakeVisibleObjects();
  for (const Ref<DraggableCloth>& cloth : _currentObjects) cloth->DisableCollider();
  RecomputeDefaultPositions();

  auto announced = std::make_shared<bool>(false);
  Curve curve = animationCurve;
  for (int i = 0; i < std::min(numberOfObjects, n); ++i) {
    if (i == draggingObjectIndex) continue;
    Ref<DraggableCloth> cloth = _currentObjects[i];
    cloth->KillTweens();
    Tween glide = Tweens::LocalMove(&cloth->Object(), cloth->DefaultPosition(), duration)
                      .Ease([curve](float t) { return curve.Evaluate(t); });
    if (draggingObjectIndex == -1) {
      glide.OnComplete(this, [this, announced] {
        if (!std::exchange(*announced, true)) Hub().OnScrollMoveEnd();
      });
    }
  }
}

void DressingScroll::MoveMultipleObjects(bool isDirectionRight, const Curve& animationCurve,
                                         int scrollNumber, float scrollDuration) {
  for (int step = 0; step < scrollNumber; ++step)
    MoveObjects(isDirectionRight, scrollDuration, animationCurve,
                static_cast<int>(_currentObjects.size()), -1);
}

void DressingScroll::MoveObjectsOnDrag() {
  Ref<DraggableCloth> moving = Hub().CurrentMovingCloth();
  int n = static_cast<int>(_currentObjects.size());
  if (moving && moving == _leftBorderObject.Get()) {
    MoveObjects(true, _data->ScrollDuration(), _data->ScrollCurve(), n, _selectedIndex);
  } else if (moving && moving == _rightBorderObject.Get()) {
    MoveObjects(false, _data->ScrollDuration(), _data->ScrollCurve(), n, _selectedIndex);
  }
  _controlButtons->DisableButtons();
}

void DressingScroll::MoveObjectsOnDropSuccess() {
  if (Hub().CurrentMovingClothType() != _data->ObjectsType()) return;
  Ref<DraggableCloth> moving = Hub().CurrentMovingCloth();
  if (moving && moving->WasApplied) {
    _appliedObject = moving;
    return;
  }
  ReplaceAppliedObject();
  TakeVisibleObjects();
  MoveObjects(true, _data->ScrollDuration(), _data->ScrollCurve(), _selectedIndex + 1, -1);
}

void DressingScroll::ReplaceAppliedObject() {
  if (_appliedObject) {
    _appliedObject->ResetObject();
    _currentObjects.push_back(_appliedObject);
  }
  _appliedObject = At(_selectedIndex);
  if (!_appliedObject) return;
  _appliedObject->WasApplied = true;
  _appliedObject->KillTweens();
  std::erase(_currentObjects, _appliedObject);
}

void DressingScroll::ResetAppliedObject() {
  if (Hub().CurrentMovingClothType() == _data->ObjectsType()) _appliedObject = {};
}

void DressingScroll::EnableColliderVisibleObjects() {
  for (const Ref<DraggableCloth>& cloth : {_leftBorderObject, _selectedObject, _rightBorderObject})
    if (cloth) cloth->EnableCollider();
  EnableAppliedObjects();
}

void DressingScroll::EnableAppliedObjects() {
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
    co_await Seconds(seconds, _cancellationTokenSource->Token());
  } catch (const Cancelled&) {
    co_return;
  }
  _controlButtons->EnableButtons();
}

}  // namespace Dressing
