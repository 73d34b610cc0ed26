/*
 * Turns the topmost graphic that the canvas finds under the pointer into one hit, with its world
 * point and its distance along the canvas's ray.
 */
#include "engine/canvas/CanvasRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/pointers/PointerEvent.h"

namespace engine {

void CanvasRaycaster::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
  Ref<Canvas> canvas = GetComponent<Canvas>();
  Ref<Graphic> graphic = canvas ? canvas->GraphicAt(pointer.position) : nullptr;
  if (!graphic) return;

  SceneObject& object = graphic->Object();
  Ray ray = canvas->ScreenRay(pointer.position);
  Vec3 point = object.TransformPoint({graphic->GetRect().Intersect(ray).value_or(Vec2()), 0});
  Ref<Camera> camera = canvas->GetCamera();
  // Intersect also accepts points behind the ray's origin; these come out negative here and are
  // dropped. Without a camera there is no depth to compare, so the distance is 0.
  float distance = camera ? dot(point - ray.origin, ray.direction) : 0;
  if (distance < 0) return;
  // Of two canvases that are sorted alike, the newer is drawn on top.
  hits.push_back({.object = object,
                  .camera = camera,
                  .place = canvas->Place(),
                  .distance = distance,
                  .depth = static_cast<int>(canvas->InstanceId()),
                  .worldPosition = point,
                  .worldNormal = object.Rotation() * Vec3(0, 0, -1)});
}

}  // namespace engine
