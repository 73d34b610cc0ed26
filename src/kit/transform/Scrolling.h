// Dragging a scene by the finger, without inertia.
#pragma once

#include "kit/transform/Motion.h"

namespace VezodOdod::CoreFramework::inline TransformModule::inline ScrollableObjects {

struct IScrollableBehaviour {
  virtual ~IScrollableBehaviour() = default;
  virtual void BeginScroll(Vec2 position) = 0;
  virtual void Scroll(Vec2 position) = 0;
  virtual void EndScroll(Vec2 position) = 0;
};

class ScrollableData : public ConfigAsset {
 public:
  bool IsHorizontal() const { return _isHorizontal; }
  bool IsVertical() const { return _isVertical; }
  float DragMultiplier() const { return _dragMultiplier; }
  // `changed` along the axes that scroll, and `current` along the others.
  Vec3 GetCurrentDirectionValues(Vec3 current, Vec3 changed) const {
    return {_isHorizontal ? changed.x : current.x, _isVertical ? changed.y : current.y, current.z};
  }

 private:
  bool _isHorizontal = false, _isVertical = false;
  float _dragMultiplier = 0;

  ENGINE_TYPE(ScrollableData, ConfigAsset, Fields(_isHorizontal, _isVertical, _dragMultiplier));
};

// Raises where its object should go: against the finger, as a camera does.
class ScrollableObject : public TransformComponent, public IScrollableBehaviour {
 public:
  void BeginScroll(Vec2 position) override;
  void Scroll(Vec2 position) override;
  void EndScroll(Vec2) override { _onEndScroll(Self()->Position()); }

 private:
  Config<ScrollableData> _scrollableData;
  OrrinVector2Event _onScroll, _onEndScroll;
  Vec2 _contentBeginPosition, _touchPosition;

  ENGINE_COMPONENT(ScrollableObject, TransformComponent,
                   Fields(_scrollableData, _onScroll, _onEndScroll),
                   Operations(BeginScroll, Scroll, EndScroll));
};

// Takes one frame's step towards each position that it is given, within its clamper.
class ScrollDirectionMovement : public Component, public IPositionSetter {
 public:
  void SetPosition(Vec2 target) override;

 private:
  float _moveMultiplier = 0.3f;
  Ref<IConditionalValueGetter<Vec3>> _valueGetter;
  Config<ScrollableData> _scrollableData;

  ENGINE_COMPONENT(ScrollDirectionMovement, Component,
                   Fields(_moveMultiplier, _valueGetter, _scrollableData), Operations(SetPosition));
};

// Passes a position on through a clamper.
class ConditionalScroll : public Component, public IPositionSetter {
 public:
  void SetPosition(Vec2 position) override {
    _displacePosition(_positionGetter->GetValue({position, 0}));
  }

 private:
  Ref<IConditionalValueGetter<Vec3>> _positionGetter;
  OrrinVector2Event _displacePosition;

  ENGINE_COMPONENT(ConditionalScroll, Component, Fields(_positionGetter, _displacePosition),
                   Operations(SetPosition));
};

// While it tracks, it raises the pointer's place on the screen in every frame.
class FingerPositionTracker : public Component {
 public:
  void ChangeTrackState(bool state);

 private:
  Task<> Track();

  OrrinVector2Event _positionDispatch;
  bool _isTracking = false, _isStarted = false;

  ENGINE_COMPONENT(FingerPositionTracker, Component, Fields(_positionDispatch),
                   Operations(ChangeTrackState));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule::inline ScrollableObjects
