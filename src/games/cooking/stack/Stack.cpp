/*
 * Builds a dish by gathering dropped pieces under one stack owner, and carries the signals around
 * it. CheckPurpose finds the piece below, remembers it and raises the right or the wrong event;
 * SetToStack relies on that memory, so it has to run after a check. The owner then takes the piece
 * through SetValue, adds what the piece itself carried, and resizes its collider once at the end.
 * Drag state travels separately over the bus as a question and an answer, both tagged with the
 * object that asked.
 */
#include "games/cooking/stack/Stack.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;
using VezodOdod::TaskBasedGameplayFramework::IObjectIdentifier;

static_assert(Bus::Declare<GameplayPieceChannel, GameplayPieceChannel::OnGameplayPieceClicked,
                           GameplayPieceChannel::ToMainObjectPieceAdded,
                           GameplayPieceChannel::PieceOverflowedSignal>());

void ConfigurableObjectsStack::OnCreate() {
  if (!_colliderConfigure) return;
  Ref<BoxCollider> collider = _colliderConfigure->GetValue();
  if (!collider) return;
  // ResizeCollider computes from these starting values, so they must be read before the first
  // resize.
  _initialColliderSize = collider->Size();
  _initialColliderOffset = collider->Offset();
}

Ref<SceneObject> ConfigurableObjectsStack::GetLastObject() {
  // An empty stack, or one whose top reference is null, answers with the base object.
  if (_gameplayPieces.empty() || !_gameplayPieces.back()) return &Object();
  return _gameplayPieces.back()->GetMainObject();
}

void ConfigurableObjectsStack::SetSceneObjectPiece(Ref<SceneObject> piece) {
  if (piece) SetValue(piece->GetComponent<Piece>());
}

void ConfigurableObjectsStack::SetValue(Ref<Piece> piece) {
  if (!piece) return;
  AddPiece(*piece);
  // The pieces that a carrier brings follow it, in their order.
  Ref<SceneObject> main = piece->GetMainObject();
  Ref<ConfigurableObjectsStack> carried =
      main ? main->GetComponent<ConfigurableObjectsStack>() : nullptr;
  // A piece that is itself a stack owner brings its pieces along; the test against this keeps a
  // stack from adding its own list to itself. The loop walks a copy, so nothing that AddPiece sets
  // off can disturb the iteration.
  if (carried && carried != this && !carried->_gameplayPieces.empty()) {
    for (auto carriedPiece : std::vector(carried->_gameplayPieces))
      if (carriedPiece) AddPiece(*carriedPiece);
  } else {
    _singlePieceAddedToStack();
  }
  ResizeCollider();
}

void ConfigurableObjectsStack::AddPiece(Piece& piece) {
  // A refused piece gets SetValue(false), which OverlaidStackPiece turns into its wrong reaction,
  // and is neither re-parented nor listed.
  if (!piece.CanOverlaidPiece()) return piece.SetValue(false);
  _onBeforePieceAddedToParentStackObject(&Object());
  // The count multiplies the step: with a step of (0, 0.5), a count of 3 gives (0, 1.5).
  auto place = [&](size_t count) {
    if (Ref<SceneObject> main = piece.GetMainObject()) main->SetParent(&Object());
    piece.MoveTo(_overlaidObjectsParametersData->AdditionalOffsetPosition() *
                 static_cast<float>(count));
  };
  // The comparison is by value across signed and unsigned, so a negative limit means full, not a
  // huge number. With a limit of 20 and 20 pieces listed, the next one is placed at step 20,
  // reports its overflow and stays out of the list.
  if (std::cmp_greater_equal(_gameplayPieces.size(), _maxStackSize)) {
    place(_gameplayPieces.size());
    return piece.SetOverflowed();
  }
  for (auto& below : _gameplayPieces)
    if (below) below->SetLast(false);
  piece.SetLast(true);
  _gameplayPieces.push_back(&piece);
  // Placing comes after the push, so the first piece gets count 1 and sits one step away from the
  // base.
  place(_gameplayPieces.size());
  _onPieceAddedToStack(piece.GetMainObject());
}

void ConfigurableObjectsStack::ResizeCollider() {
  if (!_colliderConfigure) return;
  auto count = static_cast<float>(_gameplayPieces.size());
  // Starting from the initial values keeps repeated calls from adding up: height 1 with a growth
  // of 0.5 gives 3 for four pieces.
  _colliderConfigure->SetColliderSize(
      _initialColliderSize + _overlaidObjectsParametersData->ColliderAdditionalSize() * count);
  _colliderConfigure->SetColliderOffset(
      _initialColliderOffset + _overlaidObjectsParametersData->ColliderAdditionalOffset() * count);
}

void OverlaidStackPiece::MoveTo(Vec2 target) {
  if (_positionSetter) _positionSetter->SetPosition(target);
}

void OverlaidStackPiece::CheckPurpose() {
  // Cleared first, so a check that hits nothing cannot leave SetToStack with an earlier target.
  _collisionObject = nullptr;
  if (circleRayCastTrigger) {
    for (const auto& collider : circleRayCastTrigger->RayCastDetect(&Object())) {
      if (!collider) continue;
      // The first collider whose object has a piece wins; colliders without one are passed over.
      if (auto found = collider->Object().GetComponent<Piece>()) {
        _collisionObject = found;
        break;
      }
    }
  }
  if (!_collisionObject || !AcceptsFound(*_collisionObject)) return _wrongBehaviour();
  Ref<SceneObject> main = _collisionObject->GetMainObject();
  auto identifier = main ? main->GetComponent<IObjectIdentifier>() : nullptr;
  // A found object without an identifier counts as wrong.
  SetValue(identifier && _correctIdentifiersData.Compare(identifier->Identifiers()));
}

void OverlaidStackPiece::SetToStack() {
  if (!_collisionObject) return;
  Ref<SceneObject> main = _collisionObject->GetMainObject();
  auto owner = main ? main->GetComponent<kit::IValueSetter<Ref<Piece>>>() : nullptr;
  if (owner) owner->SetValue(this);
}

void StackSortingAppender::OnCreate() {
  if (_sortingGroup) _lastOrder = _sortingGroup->Order();
}

void StackSortingAppender::SetOrder(Ref<SceneObject> piece) {
  auto group = piece ? piece->GetComponent<SortingGroup>() : nullptr;
  // The number moves on after use: from a group order of 5, pieces get 5, 6 and 7. An object
  // without a group uses up no number.
  if (group) group->SetOrder(_lastOrder++);
}

void SetToMainStackSignalDispatcher::Dispatch() {
  Bus::GetSignal<GameplayPieceChannel::ToMainObjectPieceAdded>().Dispatch();
}

void DraggableMainObject::OnEnable() {
  Bus::GetSignal<MainObjectDragCheckerChannel::CheckDrag>().AddListener(
      this, &DraggableMainObject::Answer);
}

void DraggableMainObject::OnDisable() {
  Bus::GetSignal<MainObjectDragCheckerChannel::CheckDrag>().RemoveListenersOf(this);
}

void DraggableMainObject::Answer(Ref<SceneObject> requester) {
  // The requester goes back with the answer so that listeners can pick out their own. Without a
  // draggable the answer is false.
  Bus::GetSignal<MainObjectDragCheckerChannel::IsDragging>().Dispatch(
      requester, _draggable && _draggable->IsDragging());
}

void DraggableMainObjectListener::CheckDrag() {
  Bus::GetSignal<MainObjectDragCheckerChannel::CheckDrag>().Dispatch(&Object());
}

void DraggableMainObjectListener::OnEnable() {
  Bus::GetSignal<MainObjectDragCheckerChannel::IsDragging>().AddListener(
      this, &DraggableMainObjectListener::Hear);
}

void DraggableMainObjectListener::OnDisable() {
  Bus::GetSignal<MainObjectDragCheckerChannel::IsDragging>().RemoveListenersOf(this);
}

void DraggableMainObjectListener::Hear(Ref<SceneObject> requester, bool dragging) {
  if (requester == &Object()) _isDragging(!dragging);
}

void LastObjectCaller::DispatchLastObject() {
  if (!_configurableObjects) return;
  Ref<SceneObject> last = _configurableObjects->GetLastObject();
  if (auto listener = last ? last->GetComponent<IObjectListener>() : nullptr)
    listener->DispatchObject();
}

void LastObjectCaller::SetStackObject(Ref<SceneObject> object) {
  // An object without a stack clears the reference, and DispatchLastObject then does nothing until
  // another is set.
  _configurableObjects =
      object ? object->GetComponent<IConfigurableObjectsStack<Piece>>() : nullptr;
}

static_assert(Bus::Declare<MainObjectDragCheckerChannel, MainObjectDragCheckerChannel::CheckDrag,
                           MainObjectDragCheckerChannel::IsDragging>());

}  // namespace Cooking
