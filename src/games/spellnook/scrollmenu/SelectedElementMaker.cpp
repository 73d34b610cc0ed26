#include "games/spellnook/scrollmenu/SelectedElementMaker.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/MenuEvents.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

void SelectedElementMaker::OnEnable() {
  Signals::Get<SelectedElementSignal>().AddListener(this, &SelectedElementMaker::SetSelectedItem);
  Gestures::On(GestureType::Drag).Add(this, &SelectedElementMaker::Dragging);
  Gestures::On(GestureType::DragEnd).Add(this, &SelectedElementMaker::EndDrag);
  Gestures::On(GestureType::Cancel).Add(this, &SelectedElementMaker::OnCancel);
  if ((_menuEvents = MenuEvents::Instance)) {
    _menuEvents->ElementDropSuccess.Add(this, &SelectedElementMaker::DroppingElementHero);
    _menuEvents->ElementDropFail.Add(this, &SelectedElementMaker::OnDropFail);
  }
  if (_draggingElement) _draggingElement->SetActive(false);
}

void SelectedElementMaker::OnDisable() {
  Signals::Get<SelectedElementSignal>().RemoveListener(this,
                                                       &SelectedElementMaker::SetSelectedItem);
  Gestures::On(GestureType::Drag).Remove(this, &SelectedElementMaker::Dragging);
  Gestures::On(GestureType::DragEnd).Remove(this, &SelectedElementMaker::EndDrag);
  Gestures::On(GestureType::Cancel).Remove(this, &SelectedElementMaker::OnCancel);
  if (_menuEvents) {
    _menuEvents->ElementDropSuccess.Remove(this, &SelectedElementMaker::DroppingElementHero);
    _menuEvents->ElementDropFail.Remove(this, &SelectedElementMaker::OnDropFail);
  }
  _moveBack.Kill();
}

void SelectedElementMaker::SetSelectedItem(Ref<BaseElement> element) {
  if (!_draggingElement || _selectedElementState != SelectedElementState::End) return;
  _moveBack.Kill();
  _selectedElementState = SelectedElementState::Drag;
  currentBaseElemnt = element;
  startPosition = element->Object().Position();
  // The finger that pulled it is the one still dragging the panel.
  _finger = -1;
  if (element->Icon()) {
    element->ShowIconOn(*_draggingElement);
    _draggingElement->SetLocalScale(element->Icon()->LocalScale());
  }
  _draggingElement->SetPosition({startPosition.x, startPosition.y, 0});
  _draggingElement->SetActive(true);
  Signals::Get<HeroToggleDragAreaSignal>().Dispatch(false);
  if (!_menuEvents) return;
  _menuEvents->SetSelectedElementTransform(_draggingElement);
  _menuEvents->OnElementDragStart();
}

void SelectedElementMaker::Dragging(Gesture& gesture) {
  if (_selectedElementState != SelectedElementState::Drag) return;
  if (_finger < 0) _finger = gesture.fingerIndex;
  if (gesture.fingerIndex != _finger) return;
  Vec3 at = gesture.WorldPoint();
  _draggingElement->SetPosition({at.x, at.y, 0});
  if (_menuEvents) _menuEvents->OnElementDrag();
}

void SelectedElementMaker::EndDrag(Gesture& gesture) {
  if (_selectedElementState == SelectedElementState::Drag &&
      (_finger < 0 || gesture.fingerIndex == _finger))
    DropItem();
}

void SelectedElementMaker::OnCancel(Gesture& gesture) {
  // Taken away from the finger, it goes back as if let go beside the hero; the selection ends
  // here, so that nothing later gives the count back a second time.
  if (_selectedElementState == SelectedElementState::Drag &&
      (_finger < 0 || gesture.fingerIndex == _finger))
    DroppingElementNotHero();
}

void SelectedElementMaker::OnPause(bool paused) {
  if (!paused && _selectedElementState == SelectedElementState::Drag) DropItem();
}

void SelectedElementMaker::DropItem() {
  Vec3 at = _draggingElement->Position();
  Signals::Get<EnableScrollMenuDragSignal>().Dispatch(false);
  if (!_menuEvents || !currentBaseElemnt) return DroppingElementNotHero();
  _menuEvents->OnElementDragEnd();
  _menuEvents->selectedElement = {};
  // The hero judges, and answers with one of the two results at once.
  _judging = true;
  _menuEvents->OnCheckElementDropPosition(at, currentBaseElemnt->HeroTrigger());
  if (std::exchange(_judging, false)) DroppingElementNotHero();
}

void SelectedElementMaker::DroppingElementHero() {
  if (!std::exchange(_judging, false)) return;
  // The count taken from the panel stays taken.
  _selectedElementState = SelectedElementState::End;
  _draggingElement->SetActive(false);
  if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->MoveScrollPanelDown();
  Signals::Get<HeroAnimationParametrsSignal>().Dispatch(currentBaseElemnt);
  Signals::Get<ToggleCupboardSignal>().Dispatch(false);
}

void SelectedElementMaker::OnDropFail() {
  if (std::exchange(_judging, false)) DroppingElementNotHero();
}

void SelectedElementMaker::DroppingElementNotHero() {
  if (_menuEvents && _menuEvents->selectedElement) {
    _menuEvents->selectedElement = {};
    _menuEvents->OnElementDragEnd();
  }
  _selectedElementState = SelectedElementState::Move;
  ElementMoveBack();
  Vec3 from = _draggingElement->Position();
  float seconds = glm::length(startPosition - from) / _elementMoveBackSpeed;
  _moveBack.Kill();
  _moveBack = Tweens::Move(_draggingElement, startPosition, seconds)
                  .Ease(Ease::Linear)
                  .OnComplete(this, [this] { Finish(); });
}

void SelectedElementMaker::Finish() {
  _selectedElementState = SelectedElementState::End;
  _draggingElement->SetActive(false);
  Signals::Get<EnableScrollMenuDragSignal>().Dispatch(false);
  if (currentBaseElemnt) currentBaseElemnt->GiveBackOne();
  if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->EnableSelection();
  Signals::Get<HeroToggleDragAreaSignal>().Dispatch(true);
}

}  // namespace Spellnook
