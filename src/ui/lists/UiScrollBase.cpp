/*
 * Tracks which item of a scroll view is at the centre, lets the list run endlessly, and snaps it
 * to an item after a drag. `UiScrollBase::Init` gathers the items and then sets up its companions,
 * which read the items, axis and edges from it. Scrolling updates the current id, the end of a
 * drag chooses a page from that id, and `Move` tweens the content there.
 */
#include "ui/lists/UiScrollBase.h"

namespace VelmoCore::Scroll::UI {
namespace {

constexpr float AutoCorrectSeconds = 0.2f;

// Subscribes once, however often it is called.
void Listen(auto& event, auto* owner, auto method) {
  event.Remove(owner, method);
  event.Add(owner, method);
}

}  // namespace

using PositionsAxis::GetAxisProp;

Vec2 PositionsAxis::GetInverseDistance(const SceneObject& parent, Vec2 target, Vec2 content) {
  return parent.InverseTransformVector(Vec3(content - target, 0));
}

void UiScrollBase::OnCreate() {
  if (!_initByUser) Init();
  OnAwake();
}

void UiScrollBase::Init() {
  _scrollRect = GetComponent<ScrollView>();
  _scrollType = _scrollRect->ScrollsAlong(1) ? ScrollType::Vertical : ScrollType::Horizontal;
  Listen(_scrollRect->ValueChanged, this, &UiScrollBase::OnScroll);

  std::vector<Ref<RectTransform>> items;
  for (SceneObject& child : _scrollRect->Content()->Object().Children()) {
    items.push_back(RectTransform::Of(child));
  }
  // The same children in the same order keep their edges and their suspended layout. Otherwise the
  // groups come back on, to place the new items before an endless list suspends them again.
  if (std::exchange(_items, items) != items) {
    // Other items need places and edges of their own.
    _hasConfigurated = false;
    for (const auto& layout : std::exchange(_suspendedLayout, {})) {
      if (layout) layout->SetEnabled(true);
    }
  }

  Ref<UiInfiniteScroll> infinite = GetComponent<UiInfiniteScroll>();
  _hasInfinite = static_cast<bool>(infinite);
  if (infinite) infinite->Init();
  if (auto snap = GetComponent<UiSnapScroll>()) snap->InitScroll();
}

void UiScrollBase::Configure() {
  if (std::exchange(_hasConfigurated, true)) return;
  _distanceEdge = _offset * _items.size();
  if (!_hasInfinite) return;
  // Lets pending layout place the items before the groups go off; left on, they could put back an
  // item that has jumped across. Groups that are off already are skipped, so `Init` later enables
  // just those switched off here.
  Layout::Flush();
  for (const auto& controller :
       _scrollRect->Content()->Object().GetComponents<ILayoutController>()) {
    Ref<Component> layout = controller.As<Component>();
    if (!layout->IsEnabled()) continue;
    layout->SetEnabled(false);
    _suspendedLayout.push_back(layout);
  }
}

int UiScrollBase::GetId(int count) const {
  int size = std::ssize(_items);
  if (size == 0) return 0;
  return _hasInfinite ? Wrap(count, size) : Clamp(count, 0, size - 1);
}

float UiScrollBase::PlaceOf(const RectTransform& item) const {
  Vec3 place = Object().InverseTransformPoint(item.Object().Position());
  return GetAxisProp(place, _scrollType);
}

void UiScrollBase::OnScroll() {
  Configure();
  for (int id = 0; id < std::ssize(_items); ++id) {
    // Half the row divided by the item count is half an offset: with 5 items 300 apart the row is
    // 1500, and an item less than 150 from the centre becomes current.
    if (_items[id] && std::abs(PlaceOf(*_items[id])) < DisableEdge() / _items.size())
      _currentId = id;
  }
}

void UiInfiniteScroll::Init() {
  _uiScrollBase = GetComponent<UiScrollBase>();
  _uiScrollBase->ScrollRect()->SetMovementType(MovementType::Unrestricted);
  Listen(_uiScrollBase->ScrollRect()->ValueChanged, this, &UiInfiniteScroll::OnScroll);
}

void UiInfiniteScroll::OnScroll() {
  const UiScrollBase& list = *_uiScrollBase;
  if (list.DistanceEdge() <= 0) return;
  for (const Ref<RectTransform>& item : list.Items()) {
    // A missing item counts as centred and is skipped below. In a row of 1500, an item at 800
    // moves by one row to -700, and one at 2400 by two rows to -600.
    float place = item ? list.PlaceOf(*item) : 0;
    if (std::abs(place) <= list.DisableEdge()) continue;
    Vec2 position = item->AnchoredPosition();
    GetAxisProp(position, list.GetScrollType()) -=
        std::round(place / list.DistanceEdge()) * list.DistanceEdge();
    item->SetAnchoredPosition(position);
  }
}

void UiSnapScroll::InitScroll() {
  _uiScrollBase = GetComponent<UiScrollBase>();
  Listen(_uiScrollBase->BeginDrag, this, &UiSnapScroll::OnBeginDrag);
  Listen(_uiScrollBase->EndDrag, this, &UiSnapScroll::OnEndDrag);
  if (_autoCorrectOnInit) Tweens::DelayedCall(AutoCorrectSeconds, this, [this] { GoPage(0); });
}

float UiSnapScroll::Speed() const {
  Vec2 velocity = _uiScrollBase->ScrollRect()->Velocity();
  return GetAxisProp(velocity, _uiScrollBase->GetScrollType());
}

void UiSnapScroll::OnBeginDrag(PointerEvent&) {
  _tweenContent.Kill();
  StopOnEndDragRoutine();
}

void UiSnapScroll::OnEndDrag(PointerEvent&) {
  float speed = std::abs(Speed());
  if (speed > _minThresholdVelocity && speed < _maxThresholdVelocity) {
    // A positive speed leads to the lower index: from item 2, a speed of 1800 goes to item 1 and
    // -1800 to item 3.
    return GoPage(_uiScrollBase->CurrentId() - Sign(Speed()));
  }
  StopOnEndDragRoutine();
  _onEndDrag = StartRoutine(SettleWhenSlow());
}

Task<> UiSnapScroll::SettleWhenSlow() {
  for (bool isSlow = false; !isSlow;) {
    isSlow = std::abs(Speed()) <= _minThresholdVelocity;
    co_await EndOfFrame();
  }
  // Calls `Move` directly, since `GoPage` would stop the very routine that is running here.
  Move(_uiScrollBase->CurrentId());
}

void UiSnapScroll::GoPage(int to) {
  StopOnEndDragRoutine();
  Move(_uiScrollBase->GetId(to));
}

void UiSnapScroll::Move(int id) {
  const auto& items = _uiScrollBase->Items();
  if (id < 0 || id >= std::ssize(items) || !items[id]) return;
  ScrollView& view = *_uiScrollBase->ScrollRect();
  view.StopMovement();
  // The content goes to the opposite of the item's distance from it: at scale 1, an item 600 to
  // its right gives a target of -600.
  Vec2 target = PositionsAxis::GetInverseDistance(Object(), items[id]->Object().Position(),
                                                  view.Content()->Object().Position());
  _tweenContent.Kill();
  _tweenContent = Tweens::AnchoredMove(view.Content(), target, _tweenDuration).Ease(_typeEase);
}

}  // namespace VelmoCore::Scroll::UI
