// Paged lists of evenly spaced items. These components sit beside a `ScrollView`, whose pivot is
// the list's centre: `UiScrollBase` always, the other two as wanted.
#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "ui/scroll/ScrollDirection.h"

namespace VelmoCore::Scroll::UI {

namespace PositionsAxis {

auto& GetAxisProp(auto& vector, ScrollType type) { return vector[ScrollDirection::AxisOf(type)]; }
// From the world point `target` to the world point `content`, in the space of `parent`.
Vec2 GetInverseDistance(const SceneObject& parent, Vec2 target, Vec2 content);

}  // namespace PositionsAxis

// Knows the items, which are the content's children, and which of them is at the centre.
class UiScrollBase : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  // Call it again after the content's children have changed.
  void Init();
  // Fixes the edges, and takes an endless list's items from their layout. The first scroll does it.
  void Configure();

  int CurrentId() const { return _currentId; }
  void SetCurrentId(int id) { _currentId = GetId(id); }
  // Wraps into an endless list, and clamps into any other.
  int GetId(int count) const;

  // From one item to the next.
  float Offset() const { return _offset; }
  void SetOffset(float offset) {
    if (offset > 0) _offset = offset;
  }
  // The length of the whole row, and half of it.
  float DistanceEdge() const { return _distanceEdge; }
  float DisableEdge() const { return _distanceEdge / 2; }

  ScrollType GetScrollType() const { return _scrollType; }
  Ref<ScrollView> ScrollRect() const { return _scrollRect; }
  const std::vector<Ref<RectTransform>>& Items() const { return _items; }
  // Its signed distance from the centre.
  float PlaceOf(const RectTransform& item) const;

  void OnBeginDrag(PointerEvent& event) override { BeginDrag(event); }
  void OnEndDrag(PointerEvent& event) override { EndDrag(event); }

  Event<PointerEvent&> BeginDrag, EndDrag;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}

 private:
  void OnCreate() final;
  void OnFirstFrame() final { OnStart(); }
  void OnScroll();

  bool _initByUser = false;
  float _offset = 0;

  Ref<ScrollView> _scrollRect;
  std::vector<Ref<RectTransform>> _items;
  // The content's groups and fitters that `Configure` switched off.
  std::vector<Ref<Component>> _suspendedLayout;
  ScrollType _scrollType = ScrollType::Horizontal;
  int _currentId = 0;
  float _distanceEdge = 0;
  bool _hasConfigurated = false, _hasInfinite = false;

  ENGINE_COMPONENT(UiScrollBase, Component, Fields(_initByUser, _offset),
                   Operations(Init, Configure, SetCurrentId));
};

// An item more than half the row's length from the centre jumps to the other side.
class UiInfiniteScroll : public Component {
 public:
  void Init();

 private:
  void OnScroll();

  Ref<UiScrollBase> _uiScrollBase;

  ENGINE_COMPONENT(UiInfiniteScroll, Component);
};

// A flick turns one page. After a slower or a wilder release the list coasts until it is slow, and
// then settles on the item at the centre.
class UiSnapScroll : public Component {
 public:
  void InitScroll();
  void GoPage(int to);
  void Move(int id);
  void StopOnEndDragRoutine() { _onEndDrag.Stop(); }

 protected:
  virtual void OnBeginDrag(PointerEvent& event);
  virtual void OnEndDrag(PointerEvent& event);

  Ref<UiScrollBase> _uiScrollBase;

 private:
  float Speed() const;
  Task<> SettleWhenSlow();

  Ease _typeEase = Ease::OutQuad;
  // A flick's speed lies between these, in canvas units a second.
  float _minThresholdVelocity = 1000, _maxThresholdVelocity = 5000;
  float _tweenDuration = 0.4f;
  // Goes to the first item shortly after every `Init`.
  bool _autoCorrectOnInit = false;

  Task<> _onEndDrag;
  Tween _tweenContent;

  ENGINE_COMPONENT(UiSnapScroll, Component,
                   Fields(_typeEase, _minThresholdVelocity, _maxThresholdVelocity,
                          (_tweenDuration, AtLeast(0)), _autoCorrectOnInit),
                   Operations(GoPage, Move));
};

}  // namespace VelmoCore::Scroll::UI
