/*
 * Lets a piece of clothing be dragged or tapped from its shelf row onto the hero, and puts it back
 * when the drop fails. A drag and a tap flight share one path: the cloth registers with the event
 * hub as the moving one, reports its start and steps, is judged at its final position, and is then
 * unregistered. Cloths subscribe to the same hub events, so the success and fail handlers first
 * ask IsMoving whether the event concerns them. WasApplied separates a worn cloth, which falls off
 * on failure, from one that flies back to its row.
 */
#include "games/dressing/cloth/DraggableCloth.h"

#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "games/dressing/flow/ScenesManagerDressing.h"
#include "games/dressing/hero/DressingHero.h"
#include "games/dressing/scroll/DressingScroll.h"

namespace Dressing {

using namespace Messages;

void DraggableClothMainColliderChanger::RefreshColliders() {
  // The other two colliders go off before the main one comes on, so it ends up as the one enabled
  // of the three.
  if (_onHeroCollider) _onHeroCollider->SetEnabled(false);
  if (_inShelfCollider) _inShelfCollider->SetEnabled(false);
  if (_mainCollider) _mainCollider->SetEnabled(true);
}

EmotionType DressingClothEmotion::GetRandomEmotion() {
  return kit::DrawClothEmotion(_defaultEmotion);
}

DressingEvents& DraggableCloth::Hub() {
  // Looked up on first use and then kept; the instance must exist by that time, as the result is
  // dereferenced.
  if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
  return *_dressingEvents;
}

void DraggableCloth::OnCreate() {
  DraggableClothCore::OnCreate();
  _dressingClothEmotion = GetComponent<DressingClothEmotion>();
}

void DraggableCloth::OnFirstFrame() {
  ScenesManagerDressing::Instance->LoadSceneComplete.Add(
      this, &DraggableCloth::DestroyAppliedInOtherScene);
  Hub().DropSuccess.Add(this, &DraggableCloth::HideObjectOnSuccess);
  Hub().DropFail.Add(this, &DraggableCloth::FailObject);
  Hub().DropFail.Add(this, &DraggableCloth::DisableCollider);
  Hub().MoveTapStart.Add(this, &DraggableCloth::DisableCollider);
}

void DraggableCloth::OnDestroy() {
  // The scene manager may already be gone at this point, so it is checked before the listener is
  // removed.
  if (auto manager = ScenesManagerDressing::Instance)
    manager->LoadSceneComplete.Remove(this, &DraggableCloth::DestroyAppliedInOtherScene);
  // The stored reference is used instead of Hub(), so destruction does not look the instance up
  // anew.
  if (_dressingEvents) {
    _dressingEvents->DropSuccess.Remove(this, &DraggableCloth::HideObjectOnSuccess);
    _dressingEvents->DropFail.Remove(this, &DraggableCloth::FailObject);
    _dressingEvents->DropFail.Remove(this, &DraggableCloth::DisableCollider);
    _dressingEvents->MoveTapStart.Remove(this, &DraggableCloth::DisableCollider);
    // A cloth destroyed while moving must give up its registration, since StartDrag and Tap refuse
    // to begin while the hub names a moving cloth.
    if (IsMoving()) {
      _isDragging = false;
      _dressingEvents->ResetCurrentMovingCloth();
    }
  }
}

bool DraggableCloth::IsMoving() const {
  return _dressingEvents && _dressingEvents->CurrentMovingCloth() == this;
}

void DraggableCloth::OnGesture(GestureType type, const Gesture& gesture) {
  switch (type) {
    case GestureType::DragStart:
      if (!Hub().CurrentMovingCloth()) StartDrag(gesture);
      break;
    case GestureType::Drag:
      // During a tap flight IsMoving is true but _isDragging is false, so finger movement cannot
      // pull the cloth off its path.
      if (_isDragging && IsMoving() && IsTakingFinger(gesture)) StepDrag(gesture);
      break;
    // A second finger's drag of another cloth was never started, so its end must not drop the
    // cloth that moves.
    case GestureType::DragEnd:
    case GestureType::Cancel:
      if (_isDragging && IsMoving() && IsTakingFinger(gesture)) EndDrag();
      break;
    case GestureType::Tap:
      Tap();
      break;
    default:
      break;
  }
}

void DraggableCloth::OnPause(bool paused) {
  // A drag still open when the game resumes is ended as if the finger had lifted, so the cloth
  // does not stay registered and block the others. Tap flights are left to finish.
  if (!paused && _isDragging && IsMoving() && Hub().CurrentMovingClothName() == _clothName)
    EndDrag();
}

void DraggableCloth::StartDrag(const Gesture& gesture) {
  _isDragging = true;
  TakeByFinger(gesture);

  // Registered before the start events, so their listeners can already ask the hub which cloth
  // moves.
  Hub().SetCurrentMovingCloth(this);
  Hub().OnMoveStart();
  MoveStart();
  if (WasApplied) Hub().OnMoveStartAppliedObject();
}

void DraggableCloth::StepDrag(const Gesture& gesture) {
  FollowFinger(gesture, _dragOffset);
  Hub().OnMove();
}

void DraggableCloth::EndDrag() {
  _isDragging = false;
  Ref<DressingEvents> hub = &Hub();
  // Judged where the finger let it go, not where it still trails after a quick drag.
  hub->OnDropClothAtPosition(CarriedTo(_dragOffset), this);
  hub->OnMoveEnd();
  // Unregistering comes last, because HideObjectOnSuccess and FailObject ignore a cloth that the
  // hub no longer names as moving.
  hub->ResetCurrentMovingCloth();
  _touchPosition = Vec3(0);
}

void DraggableCloth::Tap() {
  // Tapping a worn cloth counts as a click on the hero and starts no flight.
  if (WasApplied) {
    Signals::Get<SetHeroClickedSignal>().Dispatch();
    return;
  }
  if (Hub().CurrentMovingCloth()) return;
  Ref<DressingHero> hero = Hub().Hero();
  Ref<ClothSlot> slot = hero ? hero->GetSlotByType(_clothType) : Ref<ClothSlot>();
  // Without a hero or a slot for this type there is nowhere to fly, so it stops before anything is
  // registered.
  if (!slot) return;

  Hub().SetCurrentMovingCloth(this);
  Hub().OnMoveStart();
  Hub().OnMoveTapStart();
  MoveStart();

  Lift();
  ChangePosition(slot->Object().Position(), true, Ease::InSine, FlySeconds,
                 {this, [this] { Hub().OnMove(); }}, {this, &DraggableCloth::EndTapFlight});
}

void DraggableCloth::EndTapFlight() {
  Ref<DressingEvents> hub = &Hub();
  // The flight has ended, so the object's own position is judged; a drag uses the finger's target
  // instead.
  hub->OnDropClothAtPosition(Object().Position(), this);
  hub->OnMoveEnd();
  hub->OnMoveTapEnd();
  hub->ResetCurrentMovingCloth();
}

void DraggableCloth::HideObjectOnSuccess() {
  if (!IsMoving()) return;
  Signals::Get<SuccessClothSignal>().Dispatch(_clothType);
  _mainCollider->ClothOnHero();
  Ref<DressingHero> hero = Hub().Hero();
  // The new parent is set before the local position is zeroed below, which puts the cloth at the
  // slot's origin.
  if (Ref<ClothSlot> slot = hero ? hero->GetSlotByType(_clothType) : Ref<ClothSlot>())
    Object().SetParent(&slot->Object());
  ToggleContent(false);
  EnableCollider();
  ChangeSortingLayer(_defaultSortingLayer);
  ChangeMaskInteraction(MaskInteraction::Inside);
  ChangeLocalPosition(Vec3(0), false);
}

void DraggableCloth::FailObject() {
  if (!IsMoving()) return;
  if (WasApplied) {
    DropObject();
  } else {
    ReturnObject();
  }
}

void DraggableCloth::ReturnObject() {
  _mainCollider->ClothInShelf();
  FlyBackToRow({this, [this] { Hub().OnReturnObject(); }});
}

void DraggableCloth::DropObject() {
  // The offset is added to the current local position: from (0, 1, 0) with an offset of (0, -5, 0)
  // it falls to (0, -4, 0). The reset waits for the landing, so WasApplied stays true during the
  // fall, and the scroll receives a cloth that is already reset.
  ChangeLocalPosition(Object().LocalPosition() + _dropLocalOffset, true, Ease::InSine,
                      _dropDuration, {this, [this] {
                                        ResetObject();
                                        if (_currentScroll) _currentScroll->AddObjectToScroll(this);
                                        Hub().OnReturnObject();
                                      }});
}

void DraggableCloth::ResetObject() {
  ResetLooks();
  WasApplied = false;
  _mainCollider->ClothInShelf();
  EnableCollider();
}

void DraggableCloth::DestroyAppliedInOtherScene() {
  // Cloth that is not worn is left alone, as is worn cloth while the dressing scene is current.
  if (!WasApplied || ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Dressing)
    return;
  Log::Info("[DraggableCloth], Destroyed {}!", Object().Name());
  Object().Destroy();
}

void DraggableCloth::Initialize() {
  WasApplied = false;
  // The parent at the time of the call is the one remembered, so the cloth should already be in
  // its place.
  _initialParent = Object().Parent();
  ChangeScale(_defaultScale, false);
  EnableCollider();
  ChangeMaskInteraction(MaskInteraction::Inside);
}

void DraggableCloth::SetEmotion(int sadObjectsNumber) {
  // A cloth without an emotion component offers Happy; the number of sad objects is weighed
  // together with that draw.
  Emotion = kit::ClothEmotionWithin(
      sadObjectsNumber,
      _dressingClothEmotion ? _dressingClothEmotion->GetRandomEmotion() : EmotionType::Happy);
}

void DraggableCloth::ToggleCollider(bool newState) {
  // The main collider and the lock collider switch together, and either may be missing.
  if (Ref<Collider> main = _mainCollider ? _mainCollider->MainCollider() : Ref<Collider>())
    main->SetEnabled(newState);
  if (_lockCollider) _lockCollider->SetEnabled(newState);
}

void DraggableCloth::ToggleVisibleObject(bool newState) {
  Object().SetActive(newState);
  ToggleContent(newState);
  ToggleCollider(newState);
}

// DropObject hands the fallen cloth to this scroll; while none is set, that step is skipped.
void DraggableCloth::SetCurrentScroll(DressingScroll& scroll) { _currentScroll = &scroll; }

}  // namespace Dressing
