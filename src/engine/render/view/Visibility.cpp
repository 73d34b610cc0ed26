/*
 * Tests renderers against cameras by overlapping rectangles on one plane. Switches and layers are
 * checked before any bounds are worked out, and the search over the cameras stops at the first
 * that sees the renderer.
 */
#include "engine/render/view/Visibility.h"

#include "engine/render/view/Camera.h"

namespace engine {

bool IsInSightOf(const Renderer& renderer, const Camera& camera) {
  const SceneObject& object = renderer.Object();
  if (!renderer.IsEnabled() || !object.IsActive() || !camera.IsEnabled()) return false;
  if (!camera.GetLayerMask().Contains(object.Layer())) return false;
  const Bounds bounds = renderer.WorldBounds();
  // The depth of the centre stands for the whole bounds, however deep they are.
  const Rect seen = camera.VisibleRect(bounds.Center().z);
  const Rect drawn = Rect::FromCorners(Vec2(bounds.min), Vec2(bounds.max));
  // A bounds of no width still counts where it lies inside.
  return drawn.Min().x <= seen.Max().x && seen.Min().x <= drawn.Max().x &&
         drawn.Min().y <= seen.Max().y && seen.Min().y <= drawn.Max().y;
}

bool IsInSight(const Renderer& renderer) {
  for (Camera* camera : Camera::All()) {
    if (camera && IsInSightOf(renderer, *camera)) return true;
  }
  return false;
}

}  // namespace engine
