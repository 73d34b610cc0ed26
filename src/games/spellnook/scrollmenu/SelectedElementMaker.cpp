/*
 * Carries one element from the scroll panel to the hero, through a small state machine kept in
 * `_selectedElementState`. `SetUpElementAndHeroAnimator` begins each selection, as Drag for a pull
 * or Move for a tap or tutorial jump. Both ways end in `OnCheckElementDropPosition`, whose answer
 * comes back through the menu events while `_judging` is set. A taken element ends in
 * `DroppingElementHero`; a refused one flies back and ends in `Finish`, which returns the count.
 * The gesture handlers act in Drag alone, so a later event of the same touch cannot end the
 * selection twice.
 */
#include "games/spellnook/scrollmenu/SelectedElementMaker.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroFeeding.h"
#include "games/spellnook/hero/HeroInScene.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/MenuEvents.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "kit/audio/SoundManager.h"

namespace Spellnook {

namespace {

const AnimationName WatchingEyesFoodStart("WatchingEyesFoodStart"),
    WatchingEyesStart("WatchingEyesStart"), WatchingEyesEnd("WatchingEyesEnd"),
    WatchingEyesFoodEnd("WatchingEyesFoodEnd");

void FadeHeroGroup(float volume, float seconds) {
  if (kit::SoundManager* sounds = kit::SoundManager::Instance.Get())
    sounds->FadeGroupVolume("Hero", volume, seconds);
}

}  // namespace

// Does not stop at the first match, so with duplicate names the last entry wins. The pointer leads
// into `scrollPanelelements` and holds only while that vector is unchanged.
const ScrollPanelelements* SelectedElementMaker::EntryOf(const BaseElement& element) const {
  const ScrollPanelelements* found = nullptr;
  std::string name = element.GetUniqueName();
  for (const ScrollPanelelements& entry : scrollPanelelements)
    if (entry.uniqeName == name) found = &entry;
  return found;
}

void SelectedElementMaker::OnCreate() {
  Instance = this;
  // `_draggingElement` is switched to the fill's parent for potions, so the picture set in the
  // scene is remembered here to switch back to.
  _plainPicture = _draggingElement;
}

void SelectedElementMaker::OnFirstFrame() {
  _selectedElementState = SelectedElementState::End;
  // Without a hero yet, both references stay empty; `MoveElementToHero` looks for the transform
  // again, and `WatchElement` for the animator.
  if (!HeroInScene::Instance) return;
  _heroTransform = &HeroInScene::Instance->Object();
  _heroAnimator = _heroTransform->GetComponent<Animator>();
}

void SelectedElementMaker::OnEnable() {
  Signals::Get<SelectedElementSignal>().AddListener(this, &SelectedElementMaker::SetSelectedItem);
  Signals::Get<SelectElementOnTapSignal>().AddListener(
      this, &SelectedElementMaker::SelectedElementJumpOnTap);
  Signals::Get<SelectElementForTutorialSignal>().AddListener(
      this, &SelectedElementMaker::SelectedElementTutorialJump);
  Gestures::On(GestureType::Drag).Add(this, &SelectedElementMaker::Dragging);
  Gestures::On(GestureType::DragEnd).Add(this, &SelectedElementMaker::EndDrag);
  Gestures::On(GestureType::Cancel).Add(this, &SelectedElementMaker::OnCancel);
  Gestures::On(GestureType::TouchEnd).Add(this, &SelectedElementMaker::EndLongTap);
  // The assignment is meant: the reference is kept so that `OnDisable` removes the listeners from
  // the object they were added to.
  if ((_menuEvents = MenuEvents::Instance)) {
    _menuEvents->ElementDropSuccess.Add(this, &SelectedElementMaker::DroppingElementHero);
    _menuEvents->ElementDropFail.Add(this, &SelectedElementMaker::OnDropFail);
  }
  if (_draggingElement) _draggingElement->SetActive(false);
  if (_selllectedElementFill && _selllectedElementFill->Object().Parent())
    _selllectedElementFill->Object().Parent()->SetActive(false);
}

void SelectedElementMaker::OnDisable() {
  Signals::Get<SelectedElementSignal>().RemoveListener(this,
                                                       &SelectedElementMaker::SetSelectedItem);
  Signals::Get<SelectElementOnTapSignal>().RemoveListener(
      this, &SelectedElementMaker::SelectedElementJumpOnTap);
  Signals::Get<SelectElementForTutorialSignal>().RemoveListener(
      this, &SelectedElementMaker::SelectedElementTutorialJump);
  Gestures::On(GestureType::Drag).Remove(this, &SelectedElementMaker::Dragging);
  Gestures::On(GestureType::DragEnd).Remove(this, &SelectedElementMaker::EndDrag);
  Gestures::On(GestureType::Cancel).Remove(this, &SelectedElementMaker::OnCancel);
  Gestures::On(GestureType::TouchEnd).Remove(this, &SelectedElementMaker::EndLongTap);
  if (_menuEvents) {
    _menuEvents->ElementDropSuccess.Remove(this, &SelectedElementMaker::DroppingElementHero);
    _menuEvents->ElementDropFail.Remove(this, &SelectedElementMaker::OnDropFail);
  }
  _moveBack.Kill();
}

bool SelectedElementMaker::SetUpElementAndHeroAnimator(Ref<BaseElement> element,
                                                       SelectedElementState state) {
  if (!element) return false;
  // A flight still running would go on moving the picture and then call `Finish` on the new
  // element.
  _moveBack.Kill();
  _selectedElementState = state;
  currentBaseElemnt = element;
  startPosition = element->Object().Position();
  const ScrollPanelelements* entry = EntryOf(*element);
  // An element without an entry still works: it gets a record with its name, an empty trigger and
  // no sprite.
  _selectedElement = entry ? *entry : ScrollPanelelements{element->GetUniqueName(), {}, {}};
  // A potion is carried as its fill under the glass, the fill's parent moving; anything else as
  // the plain picture.
  Ref<SceneObject> fillParent =
      _selllectedElementFill ? _selllectedElementFill->Object().Parent() : Ref<SceneObject>();
  bool potion = element->GetGameType() == EnumName(GameType::Potions) && fillParent;
  if (_draggingElement && _draggingElement != (potion ? fillParent : _plainPicture))
    _draggingElement->SetActive(false);
  _draggingElement = potion ? fillParent : _plainPicture;
  // For a potion the icon goes on the fill itself, while position, rotation and scale go to the
  // fill's parent, so that glass and fill move together.
  Ref<SceneObject> dressed =
      potion ? Ref<SceneObject>(&_selllectedElementFill->Object()) : _draggingElement;
  if (dressed && element->Icon()) {
    element->ShowIconOn(*dressed);
    _draggingElement->SetPosition({startPosition.x, startPosition.y, 0});
    _draggingElement->SetLocalRotation(element->Icon()->LocalRotation());
    _draggingElement->SetLocalScale(element->Icon()->LocalScale());
  }
  if (_selectedElementSprite && _selectedElement.elementSprite)
    _selectedElementSprite->SetSprite(_selectedElement.elementSprite);
  WatchElement(true);
  // `Finish` sends true again when the element goes back.
  Signals::Get<HeroToggleDragAreaSignal>().Dispatch(false);
  return true;
}

void SelectedElementMaker::WatchElement(bool start) {
  if (!_heroAnimator && _heroTransform) _heroAnimator = _heroTransform->GetComponent<Animator>();
  if (!_heroAnimator || !currentBaseElemnt) return;
  bool food = currentBaseElemnt->GetGameType() == EnumName(GameType::Food);
  // Start and end are separate parameters, each set to true: food going back sets
  // `WatchingEyesFoodEnd` and does not clear `WatchingEyesFoodStart`.
  _heroAnimator->SetBool(start ? (food ? WatchingEyesFoodStart : WatchingEyesStart)
                               : (food ? WatchingEyesFoodEnd : WatchingEyesEnd),
                         true);
}

std::string SelectedElementMaker::Trigger() const { return _selectedElement.animationTrigger; }

void SelectedElementMaker::SetSelectedItem(Ref<BaseElement> element) {
  // A pull is ignored while another element is in hand or in flight.
  if (!_draggingElement || _selectedElementState != SelectedElementState::End) return;
  if (!SetUpElementAndHeroAnimator(element, SelectedElementState::Drag)) return;
  // The finger that pulled it is the one still dragging the panel.
  _finger = -1;
  // The setup places the picture only when the element has an icon, so it is placed here for the
  // others too.
  _draggingElement->SetPosition({startPosition.x, startPosition.y, 0});
  _draggingElement->SetActive(true);
  if (!_menuEvents) return;
  _menuEvents->SetSelectedElementTransform(_draggingElement);
  _menuEvents->OnElementDragStart();
}

// A tap hushes what the hero was saying, so that its answer to the element is heard.
void SelectedElementMaker::SelectedElementJumpOnTap(Ref<BaseElement> element) {
  // `MoveElementToHero` brings the voice back to full volume when the element lands.
  FadeHeroGroup(0, HushSeconds);
  if (SetUpElementAndHeroAnimator(element, SelectedElementState::Move)) MoveElementToHero();
}

// The same flight as for a tap, but the hero's voice is not hushed.
void SelectedElementMaker::SelectedElementTutorialJump(Ref<BaseElement> element) {
  if (SetUpElementAndHeroAnimator(element, SelectedElementState::Move)) MoveElementToHero();
}

void SelectedElementMaker::MoveElementToHero(Callback<> onComplete) {
  if (!_heroTransform && HeroInScene::Instance) _heroTransform = &HeroInScene::Instance->Object();
  Ref<HeroFeeding> feeding =
      _heroTransform ? _heroTransform->GetComponent<HeroFeeding>() : Ref<HeroFeeding>();
  // With no hero to feed, the element takes the refused path and its count is returned.
  if (!feeding || !currentBaseElemnt) return DroppingElementNotHero();
  feeding->FlyIntoMouth(*currentBaseElemnt,
                        {this, [this, feeding, onComplete] {
                           FadeHeroGroup(1, VoiceBackSeconds);
                           if (onComplete) onComplete();
                           Vec3 mouth = feeding ? feeding->Mouth() : startPosition;
                           // With no menu events nobody can judge, and a landed element counts as
                           // taken; `DropItem` sends it back in the same case.
                           if (!_menuEvents) return DroppingElementHero();
                           _judging = true;
                           _menuEvents->OnCheckElementDropPosition(mouth, Trigger());
                           // A cleared flag means that one of the two answers has already dealt
                           // with the element inside the call above; a flag still set means that
                           // neither came.
                           if (!std::exchange(_judging, false)) return;
                           // Not taken after all: it goes back from the mouth.
                           _draggingElement->SetPosition({mouth.x, mouth.y, 0});
                           // A tapped element's picture was not shown by the setup, so it must be
                           // shown for the way back.
                           _draggingElement->SetActive(true);
                           DroppingElementNotHero();
                         }});
}

void SelectedElementMaker::Dragging(Gesture& gesture) {
  if (_selectedElementState != SelectedElementState::Drag) return;
  // The first finger to drag after the pull becomes the carrier. If finger 1 moves first,
  // `_finger` becomes 1 and finger 0 is ignored from then on.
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

void SelectedElementMaker::EndLongTap(Gesture& gesture) {
  // Before any drag `_finger` is -1, and then whichever finger is lifted counts.
  if (!IsCarrying(gesture) && !(_selectedElementState == SelectedElementState::Drag && _finger < 0))
    return;
  // Not dropped anywhere: the one taken goes back to the panel and the hall answers again.
  _moveBack.Kill();
  Finish();
}

void SelectedElementMaker::OnPause(bool paused) {
  // An element still in hand on return from a pause is let go where its picture is, without
  // waiting for a gesture.
  if (!paused && _selectedElementState == SelectedElementState::Drag) DropItem();
}

void SelectedElementMaker::DropItem() {
  Vec3 at = _draggingElement->Position();
  Signals::Get<EnableScrollMenuDragSignal>().Dispatch(false);
  if (!_menuEvents || !currentBaseElemnt) return DroppingElementNotHero();
  _menuEvents->OnElementDragEnd();
  // Cleared before the judging, so that `DroppingElementNotHero` does not raise `OnElementDragEnd`
  // a second time.
  _menuEvents->selectedElement = {};
  // The hero judges, and answers with one of the two results at once.
  _judging = true;
  _menuEvents->OnCheckElementDropPosition(at, Trigger());
  // No answer counts as a refusal.
  if (std::exchange(_judging, false)) DroppingElementNotHero();
}

void SelectedElementMaker::DroppingElementHero() {
  // A success raised while nothing is being judged is ignored. Without menu events the flag is not
  // needed, as `MoveElementToHero` then calls this directly.
  if (!std::exchange(_judging, false) && _menuEvents) return;
  // The count taken from the panel stays taken.
  _selectedElementState = SelectedElementState::End;
  _draggingElement->SetActive(false);
  if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->MoveScrollPanelDown();
  Signals::Get<HeroAnimationParametrsSignal>().Dispatch(currentBaseElemnt);
  Signals::Get<ToggleCupboardSignal>().Dispatch(false);
}

void SelectedElementMaker::OnDropFail() {
  // Clearing the flag first tells the waiting caller that the refusal is already handled.
  if (std::exchange(_judging, false)) DroppingElementNotHero();
}

void SelectedElementMaker::DroppingElementNotHero() {
  // True after a cancel, when the drag was not closed by `DropItem`; the menu is then told here
  // that it ended.
  if (_menuEvents && _menuEvents->selectedElement) {
    _menuEvents->selectedElement = {};
    _menuEvents->OnElementDragEnd();
  }
  // Move keeps new pulls and the drag handlers out until `Finish` sets End.
  _selectedElementState = SelectedElementState::Move;
  ElementMoveBack();
  WatchElement(false);
  Vec3 from = _draggingElement->Position();
  // Time follows distance, so the speed is the same from anywhere: 125 units at 62.5 take 2
  // seconds, and a picture already at its start takes 0. The speed field has a lower bound of 0.1,
  // which keeps the division away from zero.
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
  // `currentBaseElemnt` is not cleared, so a second call would give back a second one. This must
  // run at most once for a selection, and not at all after the hero has taken the element.
  if (currentBaseElemnt) currentBaseElemnt->GiveBackOne();
  if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->EnableSelection();
  Signals::Get<HeroToggleDragAreaSignal>().Dispatch(true);
}

}  // namespace Spellnook
