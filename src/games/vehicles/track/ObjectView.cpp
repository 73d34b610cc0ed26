/*
 * Compares an object's x with the main camera's at each physics step and, when the answer changes,
 * raises an event and switches the chosen parts. OnCreate narrows the switches to the parts that
 * exist. Other components, such as LinkPositionIsland, hook into the two events to stop and start
 * with it.
 */
#include "games/vehicles/track/ObjectView.h"

#include "engine/render/view/Camera.h"
#include "engine/tasks/Time.h"

namespace Vehicles::Reusable {

namespace {

// The main camera, looked for once a frame: every object of a long track asks at every step.
Camera* MainCamera() {
  static Ref<Camera> camera;
  static int64_t frame = -1;
  if (frame != Time::Frame() || !camera) {
    frame = Time::Frame();
    camera = Camera::Main();
  }
  return camera.Get();
}

}  // namespace

void ObjectView::OnCreate() {
  _renderer = GetComponent<Renderer>();
  _collider = GetComponent<Collider>();
  _rigidbody = GetComponent<Body>();
  _animator = GetComponent<ClipPlayer>();
  disableRenderer = disableRenderer && _renderer;
  disableCollider2D = disableCollider2D && _collider;
  disableBody2D = disableBody2D && _rigidbody;
  disableAnimator = disableAnimator && _animator;
}

void ObjectView::OnPhysicsStep() {
  bool active = CheckActive();
  // _active starts true, so an object that begins in reach raises no event, and one out of reach
  // is switched off at its first step.
  if (active == _active) return;
  _active = active;
  Activate(active);
}

bool ObjectView::CheckActive() const {
  Camera* camera = MainCamera();
  if (!camera) return false;
  // With viewWidth 25, width 10 and the camera at 100, objects between 65 and 135 are on; height
  // does not count.
  float middle = camera->Object().Position().x, reach = viewWidth + width;
  float at = Object().Position().x;
  return middle - reach < at && at < middle + reach;
}

void ObjectView::Activate(bool active) {
  if (active) {
    CallWhenIn();
  } else {
    CallWhenOut();
    // Only children active now are noted, so those already hidden stay hidden on return. With
    // disableChildren, a second switch-off in a row would note none of the children hidden by the
    // first.
    _children.clear();
    for (SceneObject& child : Object().Children())
      if (child.IsActiveSelf()) _children.emplace_back(&child);
  }
  if (disableRenderer && _renderer) _renderer->SetEnabled(active);
  if (disableBody2D && _rigidbody) _rigidbody->SetEnabled(active);
  if (disableCollider2D && _collider) _collider->SetEnabled(active);
  if (disableAnimator && _animator) _animator->SetEnabled(active);
  if (disableChildren)
    for (const Ref<SceneObject>& child : _children)
      if (child) child->SetActive(active);
}

void ObjectView::ActivateAndDisable() {
  _active = true;
  Activate(true);
  SetEnabled(false);
}

}  // namespace Vehicles::Reusable
