/*
 * Measures a picture's box in world space, on the first request or when told to, and keeps the
 * result until the next measurement.
 */
#include "kit/rendering/Shapes.h"

#include "engine/canvas/RectTransform.h"

namespace VezodOdod::CoreFramework {

ShapeBorderPositionValues ShapeBounds::GetValue() {
  if (!_values) InitializeShapeBounds();
  return *_values;
}

ShapeBorderPositionValues ImageShapeBounds::Measure() const {
  SceneObject& object = _image->Object();
  Rect rect = RectTransform::Of(object).LocalRect();
  auto toWorld = [&](Vec2 corner) -> Vec2 {
    // Adding the corner to the position leaves out the object's own scale and rotation; the
    // parent's still apply through `TransformPoint`.
    Vec3 inParent = object.LocalPosition() + Vec3(corner, 0);
    return object.Parent() ? object.Parent()->TransformPoint(inParent) : inParent;
  };
  return {toWorld(rect.Min()), toWorld(rect.Max())};
}

ShapeBorderPositionValues SpritesShapeBounds::Measure() const {
  Bounds bounds = _spriteRenderer->WorldBounds();
  return {bounds.min, bounds.max};
}

}  // namespace VezodOdod::CoreFramework
