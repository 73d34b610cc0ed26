/*
 * Finds what lies under a screen point by sending a camera's ray at the colliders of the plane and
 * of space. AddHits collects the candidates, Meet decides where the ray strikes, and SetPlace
 * gives a hit the drawing order by which the foremost is chosen. The two raycasters feed pointer
 * events, while Picking::At goes through the cameras itself. The rest tells whether an object
 * could be tapped and what box or pixels its colliders cover.
 */
#include "engine/physics/touch/Picking.h"

#include <algorithm>

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/physics/touch/PressHandler.h"
#include "engine/render/Renderer.h"
#include "engine/render/renderers/SortingGroup.h"

namespace engine {
namespace {

// Of the collider's own plane, or of its surface.
std::optional<PointerHit> Meet(Collider& collider, const Ray& ray) {
  // With the collider at z 0, the ray starting at z -10 and direction.z 0.5, the distance is 20.
  // The negated test below also turns away NaN, which a ray lying within the plane gives as 0 / 0.
  float distance = (collider.Object().Position().z - ray.origin.z) / ray.direction.z;
  if (!(distance >= 0) || !collider.Contains(ray.At(distance))) return std::nullopt;
  return PointerHit{
      .distance = distance, .worldPosition = ray.At(distance), .worldNormal = {0, 0, -1}};
}

std::optional<PointerHit> Meet(Collider3D& collider, const Ray& ray) {
  RayHit3D hit = collider.Raycast(ray);
  if (!hit) return std::nullopt;
  return PointerHit{
      .distance = hit.distance, .worldPosition = hit.point, .worldNormal = hit.normal};
}

// The outermost sorting group gives the place, and what lies just within it the depth.
void SetPlace(PointerHit& hit, const AnyCollider& collider) {
  if (collider.PickPlace()) {
    hit.place = *collider.PickPlace();
    return;
  }
  Ref<Renderer> renderer = collider.Object().GetComponentInChildren<Renderer>();
  if (!renderer) renderer = collider.Object().GetComponentInParent<Renderer>();
  if (renderer) hit.place = renderer->Place();
  // Without a renderer the climb still starts at the collider's own object, so its groups count.
  Ref<SceneObject> object = renderer ? renderer->Object() : collider.Object();
  for (; object; object = object->Parent()) {
    Ref<SortingGroup> group = object->GetComponent<SortingGroup>();
    // For a renderer of order 5 in a group of order 2 within one of order 7, the first group
    // leaves place 2 and depth 5, the second place 7 and depth 2.
    if (group && group->IsEnabled()) hit.depth = std::exchange(hit.place, group->Place()).order;
  }
}

template <class Kind>
void AddHits(Camera& camera, Vec2 screen, LayerMask layers, std::vector<PointerHit>& hits) {
  if (!camera.IsActiveAndEnabled() || camera.Target()) return;
  Ray ray = camera.ScreenRay(screen);
  // Marks where this call's hits start, so that the reversal below leaves earlier ones as they
  // are.
  size_t first = hits.size();
  ForEachPresent<Kind>(layers & camera.GetLayerMask(), [&](Kind& collider) {
    std::optional<PointerHit> hit = Meet(collider, ray);
    if (!hit || hit->distance > camera.Far()) return;
    hit->object = collider.Object();
    hit->camera = camera;
    SetPlace(*hit, collider);
    hits.push_back(*hit);
  });
  // Among equals, the newest is drawn last.
  std::reverse(hits.begin() + first, hits.end());
}

}  // namespace

void ColliderRaycaster::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
  // The camera is dereferenced without a test; CheckData is what demands it.
  AddHits<Collider>(*GetComponent<Camera>(), pointer.position, _layers, hits);
}

void ColliderRaycaster::CheckData() {
  if (!GetComponent<Camera>()) throw std::runtime_error("a collider raycaster needs a camera");
}

void ColliderRaycaster3D::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
  AddHits<Collider3D>(*GetComponent<Camera>(), pointer.position, _layers, hits);
}

namespace Picking {

PointerHit At(Vec2 screenPosition, LayerMask layers) {
  // Kept between calls to spare allocations, so a nested call would clear the hits of the outer
  // one.
  static std::vector<PointerHit> hits;
  hits.clear();
  for (Camera* camera : Camera::All()) {
    AddHits<Collider>(*camera, screenPosition, layers, hits);
    AddHits<Collider3D>(*camera, screenPosition, layers, hits);
  }
  // Of equal hits `min` returns the first, which is why AddHits puts the newest in front.
  return hits.empty() ? PointerHit() : std::ranges::min(hits, &PointerHit::IsInFrontOf);
}

bool IsTappable(const SceneObject& object) {
  // Without a collider, it is reached through a graphic or through its children.
  if (!object.GetComponent<AnyCollider>()) return Pointers::IsTappable(object);
  if (!RaycastLayers.Contains(object.Layer()) || !ColliderBounds(object)) return false;
  if (object.GetComponent<PressHandler>() || Gestures::WouldBeHeard(object)) return true;
  // Presses and gestures stop at the object itself, but a parent may take the pointer event, so
  // the climb asks the parents too.
  for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
    if (Pointers::IsTappable(*each)) return true;
  }
  return false;
}

std::optional<Bounds> ColliderBounds(const SceneObject& object) {
  std::optional<Bounds> all;
  for (Component& component : object.Components()) {
    auto* collider = dynamic_cast<AnyCollider*>(&component);
    if (!collider || !collider->IsPresent()) continue;
    Bounds own = collider->WorldBounds();
    all = all ? Bounds{min(all->min, own.min), max(all->max, own.max)} : own;
  }
  return all;
}

std::optional<Rect> ColliderScreenRect(const SceneObject& object) {
  std::optional<Bounds> bounds = ColliderBounds(object);
  Ref<Camera> camera = bounds ? Camera::Showing(object) : nullptr;
  // A camera is found only when there are bounds, so these can be dereferenced.
  return camera ? camera->GetView().CoveredPixels(*bounds) : std::nullopt;
}

}  // namespace Picking
}  // namespace engine
