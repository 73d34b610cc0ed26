// From a press and a release, both on the screen, to a direction and on to one of four events.
#pragma once

#include "kit/events/TypedEvents.h"
#include "kit/filters/Filters.h"
#include "kit/utils/ScreenSpace.h"

namespace VezodOdod::CoreFramework::inline CommonBehaviourModule {

struct ISwipeBehaviour {
  virtual ~ISwipeBehaviour() = default;
  virtual void BeginSwipe(Vec2 position) = 0;
  virtual void EndSwipe(Vec2 position) = 0;
};

class SwipeFilterData : public ConfigAsset {
 public:
  float MaxSwipeDuration() const { return _maxSwipeDuration; }

 private:
  float _maxSwipeDuration = 0;

  ENGINE_TYPE(SwipeFilterData, ConfigAsset, Fields((_maxSwipeDuration, AtLeast(0))));
};

class SwipeFilterByDuration : public Component, public IConditionFilterBehaviour<Vec2> {
 public:
  void SetCondition(Vec2) override { _swipeStartTime = Time::Now(); }
  bool IsPermitted() override {
    return Time::Now() - _swipeStartTime < _swipeData->MaxSwipeDuration();
  }

 private:
  Config<SwipeFilterData> _swipeData;
  double _swipeStartTime = 0;

  ENGINE_COMPONENT(SwipeFilterByDuration, Component, Fields(_swipeData), Operations(SetCondition));
};

class BaseSwipeDetector : public Component, public ISwipeBehaviour {
 public:
  void BeginSwipe(Vec2 position) override;
  void EndSwipe(Vec2 position) override;

 protected:
  // The direction is a unit vector, or zero.
  virtual void OnSwiped(Vec2 direction) = 0;

 private:
  Ref<IConditionFilterBehaviour<Vec2>> _filter;
  Vec2 _startPosition;

  ENGINE_COMPONENT(BaseSwipeDetector, Component, Fields(_filter), Operations(BeginSwipe, EndSwipe));
};

class SwipeDetector : public BaseSwipeDetector {
  void OnSwiped(Vec2 direction) override { _swiped(direction); }

  OrrinVector2Event _swiped;

  ENGINE_COMPONENT(SwipeDetector, BaseSwipeDetector, Fields(_swiped));
};

// Reports only swipes that began on a collider, with its object.
class SwipeObjectDetector : public BaseSwipeDetector {
 public:
  void BeginSwipe(Vec2 position) override;

  // Data can wire only the object; code that listens also gets the direction.
  OrrinSceneObjectVector2Event& Swiped() { return _swiped; }

 private:
  void OnSwiped(Vec2 direction) override;

  Ref<IPointTransferer> _screenToWorld;
  LayerMask _layers;
  OrrinSceneObjectVector2Event _swiped;
  Ref<SceneObject> _swipedObject;

  ENGINE_COMPONENT(SwipeObjectDetector, BaseSwipeDetector,
                   Fields(_screenToWorld, _layers, _swiped));
};

// An exact diagonal counts as vertical, and no direction as down.
class SwipeDirectionDefiner : public Component {
 public:
  void DefineSwipeDirection(Vec2 direction);

 private:
  OrrinMoveDirectionEvent _swipeDirectionDefined;

  ENGINE_COMPONENT(SwipeDirectionDefiner, Component, Fields(_swipeDirectionDefined),
                   Operations(DefineSwipeDirection));
};

class SwipeEventInvoker : public Component {
 public:
  void OnSwiped(MoveDirection direction);

 private:
  Event<> _swipedUp, _swipedDown, _swipedLeft, _swipedRight;

  ENGINE_COMPONENT(SwipeEventInvoker, Component,
                   Fields(_swipedUp, _swipedDown, _swipedLeft, _swipedRight), Operations(OnSwiped));
};

}  // namespace VezodOdod::CoreFramework::inline CommonBehaviourModule
