/*
 * Casts a ray from the scene's camera through the pointer and reports the colliders it meets whose
 * target belongs to this scene. Raycast first asks TakesTouches whether the scene may respond at
 * all, then adds its hits to the shared list. The same pass feeds TrackHudTouch, which closes
 * display panels or expanded texts on a press and keeps the camera's touch flag.
 */
#include "bookplayer/components/controls/PhysicsRaycaster2D.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/Roles.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AssetsManager.h"
#include "engine/input/Input.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/tasks/Phase.h"

namespace BookPlayer {
namespace {

// The switch is static and outlives the scenes, so it is turned back on at shutdown.
const FrameStep forget(Phase::Shutdown, [] { PhysicsRaycaster2D::touchesEnabled = true; });

}  // namespace

Ref<Camera> PhysicsRaycaster2D::EventCamera() const {
  Ref<Camera> own = GetComponent<Camera>();
  return own ? own : Camera::Main();
}

bool PhysicsRaycaster2D::TakesTouches() const {
  if (!touchesEnabled || !scene) return false;
  const Player& player = *scene->player;
  if (player.loading || player.assetsManager->Loading) return false;
  // The order decides who wins: the display's own popup keeps its touches even while another popup
  // is open, and that other popup shuts out both the page and the display.
  if (scene == scene->project->hudPopupScene) return true;
  if (player.CurrentPopup) return scene == player.CurrentPopup;
  return scene == player.CurrentScene || scene == scene->project->hudScene;
}

void PhysicsRaycaster2D::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
  Ref<Camera> camera = EventCamera();
  if (!camera || !camera->IsEnabled() || !TakesTouches()) return;

  // The list may already hold hits from elsewhere; the size before the search tells this scene's
  // hits from those.
  size_t others = hits.size();
  Ray ray = camera->ScreenRay(pointer.position);
  ForEachPresent<Collider3D>(camera->GetLayerMask() & eventMask, [&](Collider3D& collider) {
    Ref<IPhysicsRaycastable> target = collider.GetComponent<IPhysicsRaycastable>();
    if (!target || target->GetScene() != scene) return;
    if (RayHit3D hit = collider.Raycast(ray, camera->Far() - camera->Near())) {
      hits.push_back({.object = collider.Object(),
                      .camera = camera,
                      .place = {.order = target->GetSortingOrder()},
                      .distance = hit.distance,
                      .worldPosition = hit.point,
                      .worldNormal = hit.normal});
    }
  });
  TrackHudTouch(hits.size() > others, !hits.empty());
}

void PhysicsRaycaster2D::TrackHudTouch(bool hitThisScene, bool hitAnything) {
  Project& project = *scene->project;
  bool pressed = Input::WasPointerPressed();
  if (pressed && scene == project.hudScene) {
    if (!hitThisScene) {
      scene->HideHUDPanels();
    } else {
      for (const auto& text : project.Object().GetComponentsInChildren<ICollapsible>()) {
        text->Collapse();
      }
    }
  }

  if (!scene->sceneCamera) return;
  bool isHud = scene == project.hudScene || scene == project.hudPopupScene;
  // Here a hit from elsewhere counts too, unlike the panel test above, which looks only at this
  // scene's.
  if (pressed && hitAnything && isHud) scene->sceneCamera->isTouchDown = true;
  if (Input::WasPointerReleased()) scene->sceneCamera->isTouchDown = false;
}

}  // namespace BookPlayer
