/*
 * Turns touches into world points and looks up drop zones there, through a camera held in a static
 * field. That camera is taken on the first frame, so the touch methods need it to have run.
 */
#include "games/jumblo/drag/DragController.h"

#include "engine/input/Input.h"

namespace Jumblo {

void DragController::OnFirstFrame() {
  // Being static, the count would otherwise carry over from the scene before.
  dragTouches = 0;
  TakeCamera();
}

void DragController::TakeCamera() {
  currentCamera = Camera::Main();
  cameraBorder = currentCamera->ScreenToWorld({Screen::Width(), Screen::Height(), 0});
}

Vec2 DragController::GetTouchWorldPosition(int pointerId) {
  const Touch* touch = Input::FindTouch(pointerId);
  return currentCamera->ScreenToPlane(touch ? touch->position : Vec2(0));
}

Tween DragController::FollowTouchOffset(Ref<SceneObject> transform, int pointerId) {
  constexpr float TrailSeconds = 0.3f;
  return Tweens::Move(transform, {GetTouchWorldPosition(pointerId), 0}, TrailSeconds);
}

Ref<Collider> DragController::RaycastDetect(std::string_view side, Vec2 point) {
  for (const Ref<Collider>& collider : Physics::OverlapPointAll(point)) {
    if (CheckDetection(side, *collider)) return collider;
  }
  return {};
}

bool DragController::CheckDetection(std::string_view side, const Collider& collider) {
  // A `PositionProperty` with an empty tag still wins over the object's name.
  Ref<PositionProperty> zone = collider.GetComponent<PositionProperty>();
  return side == (zone ? zone->tag : collider.Object().Name());
}

}  // namespace Jumblo
