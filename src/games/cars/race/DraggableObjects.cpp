/*
 * A press looks for a tagged collider under the finger, hangs its body on a spring joint and
 * clears the car's `isInteractive`; later frames move the joint's target, and the release removes
 * the joint and sets the flag again. `isDragging` decides which of these a frame does, so it has
 * to change together with the joint and the car's flag.
 */
#include "games/cars/race/DraggableObjects.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/screens/Screens.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

namespace {

const DeclaredTag DragableTag("Dragable");

void SetCarInteractive(bool interactive) {
  if (Ref<CarWheel> car = CarWheel::instance) car->isInteractive = interactive;
}

bool LoadingScreenUp() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // If either of the two is missing, no loading screen counts as up and dragging works.
  return LoadingScreen::instance && scenes && !scenes->IsLoadingScreenHidden;
}

}  // namespace

void DraggableObjects::OnFirstFrame() {
  if (!instance) instance = this;
  _camera = Camera::Main();
}

void DraggableObjects::OnDisable() {
  if (isDragging) DisableDragging();
}

void DraggableObjects::OnDestroy() {
  if (isDragging) SetCarInteractive(true);
  if (_targetJoint2D) _targetJoint2D->DestroyComponent();
}

Ref<SceneObject> DraggableObjects::Dragged() const {
  return _targetJoint2D ? Ref<SceneObject>(_targetJoint2D->Object()) : Ref<SceneObject>{};
}

Vec2 DraggableObjects::TouchWorldPosition() const {
  if (!_camera) return {};
  engine::Ray ray = _camera->ScreenRay(engine::Input::PointerPosition());
  // A ray almost parallel to the plane would meet it absurdly far off, and one quite parallel
  // would divide by zero.
  if (std::abs(ray.direction.z) < 1e-6f) return Vec2(ray.origin);
  // From z = -10 with a direction z of 0.5, the ray is followed for 20 units.
  return Vec2(ray.At(-ray.origin.z / ray.direction.z));
}

void DraggableObjects::OnFrame() {
  if (LoadingScreenUp()) return;
  if (!_camera) _camera = Camera::Main();
  if (!isDragging && engine::Input::WasPointerPressed()) {
    StartDrag(TouchWorldPosition());
  } else if (isDragging && !engine::Input::IsPointerDown()) {
    DisableDragging();
  }
  if (isDragging && _targetJoint2D) _targetJoint2D->SetTarget(TouchWorldPosition());
}

void DraggableObjects::StartDrag(Vec2 at) {
  // The loose thing under the finger, even where the road lies nearer in the list.
  for (const Ref<Collider>& collider : engine::Physics::OverlapPointAll(at)) {
    SceneObject& object = collider->Object();
    if (object.Tag() != DragableTag.name) continue;
    Ref<Body> body = collider->GetBody();
    if (!body) continue;
    body->SetContinuous(true);
    // The tag is asked of the collider's object, but the joint goes on the body's, which may be
    // another one.
    _targetJoint2D = body->Object().AddComponent<engine::TargetJoint>();
    _targetJoint2D->SetFrequency(Frequency);
    _targetJoint2D->SetTarget(at);
    body->Object().SetPosition({at.x, at.y, 0});
    SetCarInteractive(false);
    isDragging = true;
    return;
  }
}

void DraggableObjects::DisableDragging() {
  SetCarInteractive(true);
  isDragging = false;
  // The finish ends a drag without asking whether there is one, so the joint may be absent.
  if (_targetJoint2D) _targetJoint2D->DestroyComponent();
  _targetJoint2D = {};
}

}  // namespace Cars
