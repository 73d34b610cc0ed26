/*
 * Adds to the engine's scroll view fading bars, drags that pass to an enclosing view, centering on
 * a child and scrolling by tween. `UpdateBounds` finds the axes along which the content fits, and
 * `ScrollsAlong` then rules these out. Centering, whether asked for by index or found by nearness,
 * rests on `CenteringOf`. During a glide the view is disabled and the tween moves the content;
 * drags and glides both raise `onScrollStart` and `onScrollEnd`.
 */
#include "ui/lists/CustomScrollRect.h"

namespace {

constexpr float AddScrollSeconds = 0.25f, NeighbourSeconds = 1;
constexpr float ShowBarsSeconds = 0.05f, HideBarsSeconds = 0.1f;
// In canvas units, or so many a second.
constexpr float NearMiddle = 128, Negligible = 0.01f;
constexpr float DirectedSpeed = 1, BarsShowingSpeed = 3;

}  // namespace

void CustomScrollRect::OnEnable() {
  ScrollView::OnEnable();
  _scrollbarsVisible = !_hideScrollBars;
  // Set directly, because `SetScrollBarsVisible` does nothing when the state is unchanged.
  FadeBars(_scrollbarsVisible, 0);
}

bool CustomScrollRect::ScrollsAlong(int axis) const {
  return ScrollView::ScrollsAlong(axis) && !_fits[axis];
}

void CustomScrollRect::UpdateBounds() {
  ScrollView::UpdateBounds();
  if (!_disableIfFits || !Content()) return;
  // The margin keeps rounding from making content scroll: 300.005 in a view of 300 still fits.
  _fits = glm::lessThan(ContentBounds().Size(), ViewBounds().Size() + Negligible);
  if (!_hideScrollBars) SetScrollBarsVisible(ScrollsAlong(0) || ScrollsAlong(1));
}

void CustomScrollRect::Advance() {
  ScrollView::Advance();
  if (!_hideScrollBars) return;
  bool moves = IsDragging() || glm::length(Velocity()) > BarsShowingSpeed;
  // A clamped view never shows bars that are set to hide.
  SetScrollBarsVisible(moves && GetMovementType() != MovementType::Clamped);
}

void CustomScrollRect::SetScrollBarsVisible(bool visible) {
  // `Advance` asks again and again; only a change may start a fade, or it would keep starting
  // over.
  if (std::exchange(_scrollbarsVisible, visible) == visible) return;
  FadeBars(visible, visible ? ShowBarsSeconds : HideBarsSeconds);
}

void CustomScrollRect::FadeBars(float alpha, float seconds) {
  for (int axis : {0, 1}) {
    Ref<Scrollbar> bar = GetScrollbar(axis);
    if (!bar || !bar->Handle()) continue;
    if (auto graphic = bar->Handle()->GetComponent<Graphic>())
      graphic->CrossFadeAlpha(alpha, seconds);
  }
}

Ref<CustomScrollRect> CustomScrollRect::ParentScroll() const {
  // The search starts at the parent object, so that it does not find this view itself.
  Ref<SceneObject> parent = Object().Parent();
  return parent ? parent->GetComponentInParent<CustomScrollRect>() : nullptr;
}

void CustomScrollRect::OnInitializePotentialDrag(PointerEvent& event) {
  // It is not yet known which of the two views will take the drag, so both prepare for it.
  if (auto parent = ParentScroll()) parent->OnInitializePotentialDrag(event);
  ScrollView::OnInitializePotentialDrag(event);
}

void CustomScrollRect::OnBeginDrag(PointerEvent& event) {
  if (IsDragging()) return;
  // The axis along which the finger moves less. For a delta of (10, 3) it is 1, so a view that
  // scrolls vertically leaves this sideways drag to its parent.
  int across = std::abs(event.delta.x) > std::abs(event.delta.y) ? 1 : 0;
  if (auto parent = ParentScroll(); parent && (!IsActive() || ScrollsAlong(across))) {
    event.dragged = parent->Object();
    return Pointers::Send(event.dragged, PointerEventType::BeginDrag, event);
  }
  ScrollView::OnBeginDrag(event);
  // The base class may decline the drag, and then no start is announced. Otherwise the press
  // position is set first, so that listeners to `onScrollStart` find the new one.
  if (!IsDragging()) return;
  _localPressPosition = Content()->ScreenToLocal(event.position).value_or(Vec2());
  onScrollStart();
}

void CustomScrollRect::OnEndDrag(PointerEvent& event) {
  bool wasDragging = IsDragging();
  ScrollView::OnEndDrag(event);
  // Announces only the end of a drag that this view had itself, not of one passed to its parent.
  if (wasDragging && !IsDragging()) onScrollEnd();
}

// Asks the base class about the axis, so that children are centered even when the content fits and
// this class's `ScrollsAlong` says no.
bool CustomScrollRect::CentersChildren() const {
  return _centerOnChild && Content() && ScrollView::ScrollsAlong(0);
}

// How far the content must move along x to bring the child to the middle, in the view's own space.
// A child at 300 in a view centered on 100 gives -200, a move to the left.
float CustomScrollRect::CenteringOf(int index) const {
  Vec3 place = Content()->Object().Child(index)->Position();
  return ViewBounds().Center().x - ViewRect().Object().InverseTransformPoint(place).x;
}

// Looks through the active children from `first` up to but not including `end`. At rest the
// nearest one wins. In motion only those ahead count: at a speed of -50, a child that needs a move
// of -200 is taken over one that needs 30. The result is empty if none qualifies.
std::optional<int> CustomScrollRect::NearestChild(int first, int end) const {
  float speed = Velocity().x, least = INFINITY;
  std::optional<int> nearest;
  for (int index = first; index < end; ++index) {
    if (!Content()->Object().Child(index)->IsActiveSelf()) continue;
    float move = CenteringOf(index);
    bool isAhead = speed == 0 || (std::abs(speed) > DirectedSpeed && move * speed > 0);
    if (!isAhead || std::abs(move) >= least) continue;
    least = std::abs(move);
    nearest = index;
  }
  return nearest;
}

// Leaves out overshoots of less than 1 along each axis: (0.5, -20) becomes (0, -20).
Vec2 CustomScrollRect::EdgeOffset() const {
  Vec2 offset = CalculateOffset({});
  return glm::mix(offset, Vec2(), glm::lessThan(glm::abs(offset), Vec2(1)));
}

Vec2 CustomScrollRect::CalculateChildOffset() {
  Vec2 offset = EdgeOffset();
  if (!CentersChildren()) return offset;
  if (auto index = NearestChild(0, Content()->Object().ChildCount())) {
    float move = CenteringOf(*index);
    offset.x = std::abs(move) < Negligible ? 0 : move;
    // Raised at each call that finds a child, even when no move is needed, so listeners hear the
    // same index repeatedly.
    onCenterOnChild(*index);
  }
  return offset;
}

bool CustomScrollRect::ScrollToNeighbour(int direction) {
  if (!CentersChildren()) return false;
  int count = Content()->Object().ChildCount();
  // Leaves out the child that has no neighbour on that side: of 5 children, a step forward looks
  // at 0 to 3, so the index stays within 4.
  auto nearest = direction > 0 ? NearestChild(0, count - 1) : NearestChild(1, count);
  return nearest && ScrollToChild(*nearest + direction, NeighbourSeconds);
}

bool CustomScrollRect::ScrollToChild(int index, float seconds) {
  if (!CentersChildren() || index < 0 || index >= Content()->Object().ChildCount()) return false;
  // The children's places and the bounds must be up to date before the move is measured.
  Layout::Flush();
  UpdateBounds();
  Vec2 move(CenteringOf(index), EdgeOffset().y);
  // A child this near to the middle counts as being there already, so nothing scrolls and the
  // answer is false.
  if (std::abs(move.x) <= NearMiddle) return false;
  Vec2 target = GetAnchoredPosition() + move;
  ScrollTo(target.x, target.y, seconds);
  return true;
}

TweenUI::Handle CustomScrollRect::ScrollTo(float x, float y, float time) {
  if (_scrollTween) _scrollTween->Stop();
  onScrollTo({x, y});
  return _scrollTween = Glide({x, y}, time, TweenUI::EaseType::easeOutExpo);
}

TweenUI::Handle CustomScrollRect::AddScroll(float x, float y) {
  return Glide(GetAnchoredPosition() + Vec2(x, y), AddScrollSeconds,
               TweenUI::EaseType::easeInOutQuad);
}

TweenUI::Handle CustomScrollRect::Glide(Vec2 target, float seconds, TweenUI::EaseType ease) {
  auto show = [this, target, start = GetAnchoredPosition()](float progress) {
    if (!Content()) return;
    SetContentAnchoredPosition(Lerp(start, target, progress));
    UpdateScrollbars({});
    // Only for its event, so that page dots keep up.
    CalculateChildOffset();
  };
  auto end = [this] {
    if (--_glides == 0) SetEnabled(_wasEnabled);
    onScrollEnd();
  };
  // Glides can overlap, as `AddScroll` does not stop a running one. Only the first notes whether
  // the view was enabled, since a second would find it already disabled; only the last to end
  // restores it. With two, the count goes 1, 2, 1, 0, and the view comes back at 0.
  if (_glides++ == 0) _wasEnabled = IsEnabled();
  StopMovement();
  SetEnabled(false);
  onScrollStart();
  return TweenUI::Value(seconds)->Ease(ease)->OnUpdate(this, show)->OnFinal(this, end)->Start();
}
