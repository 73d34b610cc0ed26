/*
 * Keeps a short list of items looking endless by moving the one that has gone too far to the other
 * end. ScrollCustomizer hands a row to InfiniteScroll, which lays it out and then checks its two
 * end items on each scroll value. Positions and the order of the list must change together, since
 * front and back are taken as the leftmost and rightmost items.
 */
#include "games/coloring/menu/EndlessRow.h"

#include <algorithm>

namespace Coloring {

void ScrollableItem::Initialize() {
  for (size_t i = 0; i < _children.size(); ++i) {
    SceneObject& item = *_children[i];
    Vec3 place = item.LocalPosition();
    // With a spacing of 4 the items stand at -2, 2, 6 and so on.
    item.SetLocalPosition(
        {itemSpacing * -0.5f + itemSpacing * static_cast<float>(i), place.y, place.z});
  }
}

void ScrollableItem::SetItemIndex(bool firstToLast) {
  if (_children.empty()) return;
  if (firstToLast) {
    std::rotate(_children.begin(), _children.begin() + 1, _children.end());
  } else {
    // Reverse iterators turn the list the other way: A B C becomes C A B.
    std::rotate(_children.rbegin(), _children.rbegin() + 1, _children.rend());
  }
}

void InfiniteScroll::SetScrollableItem(Ref<ScrollableItem> content) {
  _scrollableItem = content;
  _scrollableItem->Initialize();
}

void InfiniteScroll::OnViewScroll(Vec2 scrollDelta) {
  // Positive when the scroll value falls. It is worked out before the early return, so a row set
  // later does not begin with a stale difference.
  float d = _lastScrollDelta - scrollDelta.x;
  _lastScrollDelta = scrollDelta.x;
  if (!_scrollableItem || _scrollableItem->Children().empty()) return;
  const std::vector<Ref<SceneObject>>& items = _scrollableItem->Children();
  // Distances are given in the row's units; the world may be scaled, as under a canvas.
  Ref<SceneObject> row = _scrollableItem->Content();
  float unit = (row ? *row : _scrollableItem->Object()).WorldScale().x;
  float spacing = _scrollableItem->ItemSpacing() * unit;
  float threshold = outOfBoundsThreshold * unit;
  float here = Object().Position().x;
  SceneObject &first = *items.front(), &last = *items.back();
  if (d > 0) {
    // With spacing 4, threshold 10 and this object at 0, a last item at 15 moves, as 15 - 4 is
    // over 10; one at 14 stays.
    if (last.Position().x - spacing > here + threshold) {
      Vec3 to = first.Position();
      last.SetPosition({to.x - spacing, to.y, to.z});
      _scrollableItem->SetItemIndex(false);
    }
  } else if (first.Position().x + spacing < here - threshold) {
    Vec3 to = last.Position();
    first.SetPosition({to.x + spacing, to.y, to.z});
    _scrollableItem->SetItemIndex(true);
  }
}

void ScrollCustomizer::Customize(Ref<SceneObject> item) {
  Ref<ScrollableItem> row = item->GetComponent<ScrollableItem>();
  // The item must carry a ScrollableItem, as the result is used unchecked.
  _infiniteScroll->SetScrollableItem(row);
  row->Initialize();
  Ref<SceneObject> content = row->Content();
  content->SetParent(&_content->Object());
  content->SetLocalPosition({});
}

void ScrollContentVector2Transmitter::SetOnlyX(float x) {
  _vector2 = {x, 0};
  _setVector2(_vector2);
}

}  // namespace Coloring
