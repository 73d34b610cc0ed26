// A row of items that scrolls sideways without end: the items stand at equal spacing, and one that
// leaves the view on one side moves to the other end of the row.
//
//   Row (ScrollView, ScrollContentVector2Transmitter, InfiniteScroll, ScrollCustomizer)
//     Content (the scroll view's content)
//       Tiles (ScrollableItem), put there by `ScrollCustomizer.Customize`
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "kit/events/TypedEvents.h"

namespace Coloring {

// The items, left to right as they stand now.
class ScrollableItem : public Component {
 public:
  void Initialize();
  // By one place: the first becomes the last, or the last the first.
  void SetItemIndex(bool firstToLast);

  Ref<SceneObject> Content() const { return _content; }
  // In the row's own units.
  float ItemSpacing() const { return itemSpacing; }
  const std::vector<Ref<SceneObject>>& Children() const { return _children; }

 private:
  Ref<SceneObject> _content;
  std::vector<Ref<SceneObject>> _children;
  float itemSpacing = 1;

  ENGINE_COMPONENT(ScrollableItem, Component, Fields(_content, _children, itemSpacing),
                   Operations(Initialize, SetItemIndex));
};

// Hears each new scroll value and, as the row moves, takes at most one item that has gone too far
// from this object and puts it at the row's other end.
class InfiniteScroll : public Component {
 public:
  void SetScrollableItem(Ref<ScrollableItem> content);
  // Only x is read.
  void OnViewScroll(Vec2 scrollDelta);

 private:
  // In the row's own units, like its spacing, from this object's place.
  float outOfBoundsThreshold = 0;
  Ref<ScrollableItem> _scrollableItem;
  float _lastScrollDelta = 0;

  ENGINE_COMPONENT(InfiniteScroll, Component, Fields(outOfBoundsThreshold, _scrollableItem),
                   Operations(SetScrollableItem, OnViewScroll));
};

// Sets a row into a scroll view's content and makes it endless.
class ScrollCustomizer : public Component {
 public:
  void Customize(Ref<SceneObject> item);

 private:
  Ref<RectTransform> _content;
  Ref<InfiniteScroll> _infiniteScroll;

  ENGINE_COMPONENT(ScrollCustomizer, Component, Fields(_content, _infiniteScroll),
                   Operations(Customize));
};

// Passes a scroll value on as a vector.
class ScrollContentVector2Transmitter : public Component {
 public:
  void SetOnlyX(float x);
  void SetVector2(Vec2 vector2) { _setVector2(vector2); }

 private:
  kit::OrrinVector2Event _setVector2;
  Vec2 _vector2;

  ENGINE_COMPONENT(ScrollContentVector2Transmitter, Component, Fields(_setVector2),
                   Operations(SetOnlyX, SetVector2));
};

}  // namespace Coloring
