#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/canvas/Anchors.h"
#include "engine/scene/Component.h"
#include "engine/scene/IPlacer.h"
#include "engine/tween/Tween.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;
class RectMask;

// Gives its object a rectangle, which hangs on the nearest rectangle above it. The object's origin
// is the rectangle's pivot. Moving the object in any way changes the anchored position, and every
// read is right at once after any change; only layout groups and fitters wait for `Layout`.
//
//   RectTransform: {size: [300, 80], position: [0, 120]}
//   RectTransform: {anchor: TopRight, size: 96, position: [-20, -20]}
//   RectTransform: {anchor: Stretch, inset: [40, 20]}
//
// An `axis` is 0 for x and 1 for y.
class RectTransform final : public Component, public IPlacer {
 public:
  // The object's own. An object without one is given one that fills its parent.
  static RectTransform& Of(SceneObject& object);
  // The object's own, or null.
  static RectTransform* On(const SceneObject& object);
  RectTransform* ParentRect() const;

  // Setting an anchor or the pivot keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return _anchor.min; }
  Vec2 AnchorMax() const { return _anchor.max; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchor.max); }
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchor.min, max); }
  Vec2 Pivot() const { return _pivot.value_or(_anchor.pivot); }
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // How much larger it is than the space between its anchors.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);

  // From the lower anchor to the lower left corner, and from the upper one to the upper right.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  // In the object's own space.
  const Rect& LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  float Width() const { return LocalRect().width; }
  float Height() const { return LocalRect().height; }
  // These keep the anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetSizeAlong(int axis, float size);
  // Hangs it, along one axis, `inset` from its parent's left or top edge.
  void SetInsetAndSize(int axis, float inset, float size);
  // Covers its parent exactly.
  void Fill();

  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;
  // The upright rectangle around it in another object's space.
  Rect BoundsIn(const SceneObject& space) const;

  // Where the ray meets its plane, in its own space. None when it is seen edge-on or has no scale.
  std::optional<Vec2> Intersect(const Ray& world) const;
  // These two look through its canvas's camera.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // The components beside it that drawing and layout ask for, enabled or not. Any may be null.
  struct Roles {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask* rectMask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    bool hasLayoutController = false;
  };
  const Roles& GetRoles() const;

  void OnFieldsChanged() override { Place(); }

 private:
  friend class Layout;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Place(); }
  void Reparented(Keep keep) override;

  Rect ParentArea() const;
  Vec2 AnchorSpan() const { return ParentArea().Size() * (_anchor.max - _anchor.min); }
  Vec2 AnchorPoint(const Rect& parent) const;
  void PlaceIfNew() const;
  // Brings the object's position, the rectangle and all rectangles below up to date.
  void Place();
  static void PlaceChildren(const SceneObject& object);

  Anchors _anchor;
  std::optional<Vec2> _pivot;
  Vec2 _position, _size;
  // For data only: it is folded into the two above when the rectangle is first placed.
  Edges _inset;
  // Where the object was last put. However far others have moved it since counts as a change of
  // `_position`, so copies need this too.
  Vec2 _placedAt;

  Rect _rect;
  bool _isPlaced = false, _awaitsLayout = false;

  mutable Roles _roles;
  // The number of components and the newest one's id when the roles were found.
  mutable std::pair<int, uint64_t> _rolesKey;

  ENGINE_COMPONENT(RectTransform, Component,
                   Fields(_anchor, _pivot, _position, _size, _inset, _placedAt),
                   Operations(SetAnchoredPosition, SetSizeDelta));
};

// Tweens of a rectangle. Their target is its object, as for all tweens of a transform.
namespace Tweens {

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float seconds);
Tween AnchoredMoveX(Ref<RectTransform> rect, float x, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> rect, float y, float seconds);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds);

}  // namespace Tweens
}  // namespace engine
