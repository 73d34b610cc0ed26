/*
 * Keeps a rectangle in step with its anchors, the rectangle above it and outside moves of its
 * object. Changes lead to Place, which folds pending insets and moves into the stored position and
 * size, computes the rectangle, and passes a change on to the rectangles below, then to layout and
 * to the listeners beside it. Reads place a new rectangle on first use, and setters that depend on
 * the old state do so before they write. Rays are also turned into local points here, for hit
 * tests.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/tween/Tweens.h"

namespace engine {

RectTransform* RectTransform::On(const SceneObject& object) {
  for (Component& component : object.Components()) {
    if (auto* rect = dynamic_cast<RectTransform*>(&component)) return rect;
  }
  return nullptr;
}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (RectTransform* own = On(object)) return *own;
  auto filling = std::make_unique<RectTransform>();
  RectTransform& added = *filling;
  added._anchor = {{0, 0}, {1, 1}};
  object.AddComponent(std::move(filling));
  return added;
}

RectTransform* RectTransform::ParentRect() const {
  for (auto above = Object().Parent(); above; above = above->Parent()) {
    if (RectTransform* rect = On(*above)) return rect;
  }
  return nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchor.min = min;
  _anchor.max = max;
  Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
  // A pending inset is folded in by means of the pivot, so this must happen before the new pivot
  // is stored.
  PlaceIfNew();
  _pivot = pivot;
  Place();
}

Vec2 RectTransform::AnchoredPosition() const {
  PlaceIfNew();
  return _position + (Vec2(Object().LocalPosition()) - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  PlaceIfNew();
  _position = position;
  // Takes in any outside move, which Place would otherwise add on top of the new position.
  _placedAt = Object().LocalPosition();
  Place();
}

Vec2 RectTransform::SizeDelta() const {
  PlaceIfNew();
  return _size;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  PlaceIfNew();
  if (std::exchange(_size, delta) != delta) Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  PlaceIfNew();
  _size = max - min;
  SetAnchoredPosition(min + _size * Pivot());
}

const Rect& RectTransform::LocalRect() const {
  PlaceIfNew();
  return _rect;
}

void RectTransform::SetSizeAlong(int axis, float size) {
  Vec2 delta = SizeDelta();
  delta[axis] = size - AnchorSpan()[axis];
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSize(int axis, float inset, float size) {
  Vec2 position = AnchoredPosition();
  // The y axis points up, so an inset from the top goes negative: inset 10, height 40 and pivot
  // 0.5 put the pivot at -30 and the top edge at -10.
  position[axis] = axis == 0 ? inset + size * Pivot().x : -inset - size * (1 - Pivot().y);
  // The axis number doubles as the anchor: 0 is the left edge, 1 the top.
  _anchor.min[axis] = _anchor.max[axis] = axis;
  _size[axis] = size;
  SetAnchoredPosition(position);
}

void RectTransform::Fill() {
  _anchor.min = {0, 0};
  _anchor.max = {1, 1};
  SetOffsets({}, {});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  Vec2 min = LocalRect().Min(), max = LocalRect().Max();
  auto at = [&](float x, float y) { return Object().TransformPoint({x, y, 0}); };
  return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

Rect RectTransform::BoundsIn(const SceneObject& space) const {
  Bounds own{{LocalRect().Min(), 0}, {LocalRect().Max(), 0}};
  // Going up the tree is exact where a detour through the world would round, and also works while
  // something above both is scaled to nothing.
  if (Object().IsInside(space)) {
    Mat4 matrix(1);
    for (const SceneObject* each = &Object(); each != &space; each = each->Parent().Get()) {
      matrix = Compose(each->LocalPosition(), each->LocalRotation(), each->LocalScale()) * matrix;
    }
    Bounds box = own.Transformed(matrix);
    return Rect::FromCorners(box.min, box.max);
  }
  Vec2 low(INFINITY), high(-INFINITY);
  for (Vec3 corner : WorldCorners()) {
    Vec2 point = space.InverseTransformPoint(corner);
    low = min(low, point);
    high = max(high, point);
  }
  return Rect::FromCorners(low, high);
}

// Solves for the u and v at which the origin plus u times `x` plus v times `y` lies on the ray. At
// scale 2, a ray along z that passes 200 to the right of the origin gives u = 400 / 4 = 100. How
// far along the ray that is goes unchecked, so a point behind its start counts too.
std::optional<Vec2> RectTransform::Intersect(const Ray& world) const {
  PlaceIfNew();
  const Mat4& matrix = Object().LocalToWorld();
  Vec3 x = matrix[0], y = matrix[1], toRay = world.origin - Vec3(matrix[3]);
  float facing = dot(cross(x, y), world.direction);
  // Zero, subnormal, infinite and NaN values all end here, before the division.
  if (!std::isnormal(facing)) return std::nullopt;
  return Vec2(dot(cross(toRay, y), world.direction), dot(cross(x, toRay), world.direction)) /
         facing;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
  Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>(Search::All);
  return canvas ? Intersect(canvas->ScreenRay(screen)) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  auto local = ScreenToLocal(screen);
  return local && LocalRect().Contains(*local);
}

const RectTransform::Roles& RectTransform::GetRoles() const {
  auto components = Object().Components();
  // The list holds at least this component, so a last element exists. Whether a role is enabled is
  // not part of the key, so callers must check that each time.
  std::pair key(components.size(), components[components.size() - 1].InstanceId());
  if (std::exchange(_rolesKey, key) != key) {
    _roles = {GetComponent<Canvas>().Get(),
              GetComponent<CanvasGroup>().Get(),
              GetComponent<Graphic>().Get(),
              GetComponent<Mask>().Get(),
              GetComponent<RectMask>().Get(),
              GetComponent<LayoutGroup>().Get(),
              GetComponent<ILayoutController>().Get() != nullptr};
  }
  return _roles;
}

void RectTransform::OnEnable() {
  Place();
  Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
  if (RectTransform* parent = ParentRect(); parent && parent->GetRoles().layoutGroup) {
    Layout::MarkDirty(*parent);
  }
}

void RectTransform::Reparented(Keep keep) {
  // The local position already belongs to the new parent, so the anchored values are worked out
  // backwards from it and from the old size: 300 wide, stretched over a parent 400 wide, gives a
  // size delta of -100.
  if (keep == Keep::World && _isPlaced) {
    _placedAt = Object().LocalPosition();
    _position = _placedAt - AnchorPoint(ParentArea());
    _size = _rect.Size() - AnchorSpan();
  }
  Place();
}

Rect RectTransform::ParentArea() const {
  RectTransform* parent = ParentRect();
  return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  // Anchors 0.25 and 0.75 in a parent that reaches from -200 to 200 lie at -100 and 100; a pivot
  // of 0.5 is then measured from 0, and a pivot of 0 from -100.
  return parent.Min() + parent.Size() * (_anchor.min + (_anchor.max - _anchor.min) * Pivot());
}

void RectTransform::PlaceIfNew() const {
  if (!_isPlaced) const_cast<RectTransform*>(this)->Place();
}

void RectTransform::Place() {
  Rect parent = ParentArea();
  // Emptied as it is read, so it counts once. A left inset of 40 in a stretched parent 400 wide,
  // with a centred pivot, makes the size delta -40 and the position 20: the width is 360 and the
  // right edge stays put.
  Edges inset = std::exchange(_inset, {});
  _size -= inset.Sum();
  _position += inset.Low() - inset.Sum() * Pivot();

  Vec3 local = Object().LocalPosition();
  _position += Vec2(local) - _placedAt;
  // Remembered exactly as it is set on the object, so that the next call finds no outside move.
  _placedAt = AnchorPoint(parent) + _position;
  Object().SetLocalPosition({_placedAt, local.z});

  Vec2 size = parent.Size() * (_anchor.max - _anchor.min) + _size, low = -size * Pivot();
  Rect old = std::exchange(_rect, {low.x, low.y, size.x, size.y});
  // Children hang on the local rectangle, so a move alone need not reach them. The flag is set
  // before children and listeners run, because reading this rectangle with the flag unset would
  // start Place again.
  if (std::exchange(_isPlaced, true) && old == _rect) return;

  // Done before the check for activity, so the rectangles below an inactive object stay right too,
  // and before the listeners, which then find everything below in place.
  PlaceChildren(Object());
  if (!Object().IsActive()) return;
  Layout::MarkResized(*this);
  for (Component& component : Object().Components()) {
    auto* listener = dynamic_cast<UiComponent*>(&component);
    if (listener && listener->IsActiveAndEnabled()) {
      Guarded("OnRectChanged", listener, [&] { listener->OnRectChanged(); });
    }
  }
}

// Passes through objects without a rectangle to the nearest rectangles below, which carry on by
// themselves if they change.
void RectTransform::PlaceChildren(const SceneObject& object) {
  for (SceneObject& child : object.Children()) {
    RectTransform* rect = On(child);
    rect ? rect->Place() : PlaceChildren(child);
  }
}

namespace Tweens {
namespace {

Tween AnchoredMoveAlong(int axis, Ref<RectTransform> rect, float end, float seconds) {
  auto set = [=](float value) {
    // Read again at each step, so that a tween of x and one of y can run together.
    Vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
  };
  return To<float>(
      &rect->Object(), [=] { return rect->AnchoredPosition()[axis]; }, set, end, seconds);
}

}  // namespace

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float seconds) {
  return To<Vec2>(
      &rect->Object(), [=] { return rect->AnchoredPosition(); },
      [=](Vec2 value) { rect->SetAnchoredPosition(value); }, position, seconds);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float x, float seconds) {
  return AnchoredMoveAlong(0, rect, x, seconds);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float y, float seconds) {
  return AnchoredMoveAlong(1, rect, y, seconds);
}

// Works on the size delta, so between stretched anchors a target of 0 means as large as the space
// between them.
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds) {
  return To<Vec2>(
      &rect->Object(), [=] { return rect->SizeDelta(); },
      [=](Vec2 value) { rect->SetSizeDelta(value); }, sizeDelta, seconds);
}

}  // namespace Tweens
}  // namespace engine
