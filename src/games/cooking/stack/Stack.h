// Dishes built by stacking: an owner on the base of a stack, and a piece component on every piece
// (the base is a piece too). A dropped piece checks what lies under it and, when the check passes,
// hands itself to the stack owner of what it landed on, which re-parents it, moves it to its step
// and grows its own collider so that a piece dropped anywhere on the stack meets the base.
#pragma once

#include "core/signals/Bus.h"
#include "engine/render/renderers/SortingGroup.h"
#include "kit/common/Configurators.h"
#include "kit/events/PhysicsHelpers.h"
#include "kit/filters/Filters.h"
#include "kit/skins/Stacking.h"
#include "kit/tasks/TaskInterfaces.h"
#include "kit/transform/Motion.h"

namespace Cooking {

using kit::IConfigurableObjectsStack;
using kit::IOverlaidPiece;
using VezodOdod::SimpleIoC::Modules::Signals::ASignal;
using VezodOdod::SimpleIoC::Modules::Signals::BaseChannel;

using Piece = IOverlaidPiece<Collider>;

struct GameplayPieceChannel : BaseChannel {
  struct OnGameplayPieceClicked : ASignal<Ref<SceneObject>> {};
  // A piece joined the main dish of the room.
  struct ToMainObjectPieceAdded : ASignal<> {};
  struct PieceOverflowedSignal : ASignal<> {};
};

// Asks, on behalf of a requester, whether the room's main dish is being dragged.
struct MainObjectDragCheckerChannel : BaseChannel {
  struct CheckDrag : ASignal<Ref<SceneObject>> {};
  struct IsDragging : ASignal<Ref<SceneObject>, bool> {};
};

// What a dragged object tells of itself.
struct IDraggable {
  virtual ~IDraggable() = default;
  virtual bool IsDragging() = 0;
};

// The steps of a stack, per piece: where the n-th piece sits, and how the collider grows.
class OverlaidObjectParametersData : public ConfigAsset {
 public:
  Vec2 AdditionalOffsetPosition() const { return _additionalOffsetPosition; }
  Vec2 ColliderAdditionalOffset() const { return _colliderAdditionalOffset; }
  Vec2 ColliderAdditionalSize() const { return _colliderAdditionalSize; }

 private:
  Vec2 _additionalOffsetPosition, _colliderAdditionalOffset, _colliderAdditionalSize;

  ENGINE_TYPE(OverlaidObjectParametersData, ConfigAsset,
              Fields(_additionalOffsetPosition, _colliderAdditionalOffset,
                     _colliderAdditionalSize));
};

// Owns the pieces stacked on its object, bottom first; the list only grows.
class ConfigurableObjectsStack : public Component,
                                 public IConfigurableObjectsStack<Piece>,
                                 public kit::IValueSetter<Ref<Piece>>,
                                 public kit::IResettableBehaviour {
 public:
  const std::vector<Ref<Piece>>& GetObjectsStack() override { return _gameplayPieces; }
  Ref<SceneObject> GetLastObject() override;
  void SetValue(Ref<Piece> piece) override;
  void SetSceneObjectPiece(Ref<SceneObject> piece);
  void ResetToDefault() override { _resetToDefault(); }

 private:
  void OnCreate() override;
  void AddPiece(Piece& piece);
  void ResizeCollider();

  int _maxStackSize = 20;
  Ref<kit::IResizableColliderConfigure<BoxCollider>> _colliderConfigure;
  kit::Config<OverlaidObjectParametersData> _overlaidObjectsParametersData;
  Event<Ref<SceneObject>> _onPieceAddedToStack, _onBeforePieceAddedToParentStackObject;
  Event<> _singlePieceAddedToStack, _resetToDefault;
  std::vector<Ref<Piece>> _gameplayPieces;
  Vec2 _initialColliderSize, _initialColliderOffset;

  ENGINE_COMPONENT(ConfigurableObjectsStack, Component,
                   Fields(_maxStackSize, _colliderConfigure, _overlaidObjectsParametersData,
                          _onPieceAddedToStack, _onBeforePieceAddedToParentStackObject,
                          _singlePieceAddedToStack, _resetToDefault),
                   Operations(SetSceneObjectPiece, ResetToDefault));
};

// A piece that may be stacked, and that other pieces may be stacked on.
class OverlaidStackPiece : public Component, public Piece {
 public:
  bool CanAddOn() const override { return _canAddOn; }
  void SetCanAddOn(bool can) { _canAddOn = can; }
  void MoveTo(Vec2 target) override;
  Ref<SceneObject> GetMainObject() override { return &Object(); }
  bool CanOverlaidPiece() override { return _canAdditionalToStack; }
  void SetOverflowed() override { _overflowed(); }
  void SetLast(bool last) override { _lastDefined(last); }
  void SetValue(bool correct) override { correct ? _correctBehaviour() : _wrongBehaviour(); }

  // Looks under the piece and plays the right or the wrong reaction.
  void CheckPurpose();
  // Joins the stack of what the last check found.
  void SetToStack();
  void DisableOverlay() { _canAddOn = false; }

 protected:
  void OnCreate() override { kit::DefaultToOwn(circleRayCastTrigger, *this); }
  // Whether what was found under the piece takes it at all.
  virtual bool AcceptsFound(Piece& found) { return found.CanAddOn(); }

  bool _canAddOn = true;
  bool _canAdditionalToStack = true;
  VezodOdod::TaskBasedGameplayFramework::IdentifiersData _correctIdentifiersData;
  Ref<kit::IPositionSetter> _positionSetter;
  Ref<kit::IRayCastTrigger> circleRayCastTrigger;
  Event<> _correctBehaviour, _wrongBehaviour, _overflowed;
  Event<bool> _lastDefined;
  Ref<Piece> _collisionObject;

  ENGINE_COMPONENT(OverlaidStackPiece, Component,
                   Fields((_canAddOn, "canAddOn"), _canAdditionalToStack, _correctIdentifiersData,
                          _positionSetter, circleRayCastTrigger, _correctBehaviour, _wrongBehaviour,
                          _overflowed, _lastDefined),
                   Operations(CheckPurpose, SetToStack, DisableOverlay, SetValue, SetCanAddOn));
};

// A ball of ice cream: a filter says whether it may be stacked, and it lands only on a piece that
// may itself be stacked.
class IceCreamOverlaidStackPiece : public OverlaidStackPiece {
 public:
  bool CanOverlaidPiece() override {
    return !_canAdditionalToStackFilter || _canAdditionalToStackFilter->IsPermitted();
  }

 private:
  bool AcceptsFound(Piece& found) override { return found.CanAddOn() && found.CanOverlaidPiece(); }

  Ref<kit::IFilterBehaviour> _canAdditionalToStackFilter;

  ENGINE_COMPONENT(IceCreamOverlaidStackPiece, OverlaidStackPiece,
                   Fields((_canAdditionalToStackFilter, "canAdditionalToStack")));
};

// Draws each new piece in front of the one below.
class StackSortingAppender : public Component {
 public:
  void SetOrder(Ref<SceneObject> piece);

 private:
  void OnCreate() override;

  Ref<SortingGroup> _sortingGroup;
  int _lastOrder = 0;

  ENGINE_COMPONENT(StackSortingAppender, Component, Fields(_sortingGroup), Operations(SetOrder));
};

class SetToMainStackSignalDispatcher : public Component {
 public:
  void Dispatch();

 private:
  ENGINE_COMPONENT(SetToMainStackSignalDispatcher, Component, Operations(Dispatch));
};

// Answers whether its dish is being dragged.
class DraggableMainObject : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void Answer(Ref<SceneObject> requester);

  Ref<IDraggable> _draggable;

  ENGINE_COMPONENT(DraggableMainObject, Component, Fields(_draggable));
};

// Asks whether the main dish is being dragged, and raises true while it is not.
class DraggableMainObjectListener : public Component {
 public:
  void CheckDrag();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Hear(Ref<SceneObject> requester, bool dragging);

  Event<bool> _isDragging;

  ENGINE_COMPONENT(DraggableMainObjectListener, Component, Fields(_isDragging),
                   Operations(CheckDrag));
};

struct IObjectListener {
  virtual ~IObjectListener() = default;
  virtual void DispatchObject() = 0;
};

class ObjectListener : public Component, public IObjectListener {
 public:
  void DispatchObject() override { _currentObjectDispatched(); }

 private:
  Event<> _currentObjectDispatched;

  ENGINE_COMPONENT(ObjectListener, Component, Fields(_currentObjectDispatched),
                   Operations(DispatchObject));
};

// Calls the listener on the top piece of a stack, or on the base while it is empty.
class LastObjectCaller : public Component {
 public:
  void DispatchLastObject();
  // Turns to the stack on that object, as when a dish is replaced by a fresh one.
  void SetStackObject(Ref<SceneObject> object);

 private:
  Ref<IConfigurableObjectsStack<Piece>> _configurableObjects;

  ENGINE_COMPONENT(LastObjectCaller, Component, Fields(_configurableObjects),
                   Operations(DispatchLastObject, SetStackObject));
};

}  // namespace Cooking
