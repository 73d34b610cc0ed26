/*
 * Turns the current list of touches into down, drag and up calls on one held piece. Each frame
 * compares the fingers known so far with those still touching, and a new finger looks for a piece
 * through the camera and the physics layers. The held piece, its component and its finger id are
 * set and cleared together.
 */
#include "games/shapes/TouchManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Shapes::Input {

void TouchManager::OnFrame() {
  if (isPause) return;
  // The raw pointer can't tell that its piece was destroyed, but the reference can. The piece is
  // let go without a pointer-up.
  if (mActiveEntity && !mActiveComponent) {
    mActiveEntity = nullptr;
    mActiveFingerId = NoFinger;
  }
  // Every known finger is presumed lifted until this frame's touches strike it off.
  mRemoveFingersId = mFingers;
  // The mouse is one of the touches while its button is down; a touch listed as over is lifted.
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.IsOver()) continue;
    ProcessFinger(touch.fingerId, touch.position);
    mRemoveFingersId.erase(touch.fingerId);
  }
  for (int finger : mRemoveFingersId) mFingers.erase(finger);
  if (!mActiveEntity) return;
  if (mFingers.contains(mActiveFingerId)) {
    mActiveEntity->OnPointerDrag(mActivePosition);
  } else {
    ITouchEntity* entity = std::exchange(mActiveEntity, nullptr);
    mActiveComponent = nullptr;
    mActiveFingerId = NoFinger;
    entity->OnPointerUp(mActivePosition);
  }
}

void TouchManager::ProcessFinger(int fingerId, Vec2 position) {
  // Only a finger's first frame can grab, so one that lands beside a piece and slides onto it
  // takes nothing.
  if (mFingers.insert(fingerId).second) {
    if (mActiveEntity) return;
    if (ITouchEntity* entity = GetTouchEntity(position)) {
      mActiveEntity = entity;
      mActiveComponent = Ref<Component>(dynamic_cast<Component*>(entity));
      mActiveFingerId = fingerId;
      mActivePosition = position;
      entity->OnPointerDown(position);
    }
  } else if (fingerId == mActiveFingerId) {
    mActivePosition = position;
  }
}

ITouchEntity* TouchManager::GetTouchEntity(Vec2 screenPoint) const {
  Ref<Camera> camera = mCamera ? mCamera : Camera::Main();
  if (!camera) return nullptr;
  // The depth reaches the plane z = 0: a camera at z = -10 gives 10.
  Vec3 world = camera->ScreenToWorld(Vec3(screenPoint, -camera->Object().Position().z));
  Ref<Collider> collider = Physics::OverlapPoint(Vec2(world), mLayerMask);
  if (!collider && mTapLayerMask.bits != 0)
    collider = Physics::OverlapPoint(Vec2(world), mTapLayerMask);
  if (!collider) return nullptr;
  Ref<ITouchEntity> entity = collider->Object().GetComponent<ITouchEntity>();
  return entity ? entity.Get() : nullptr;
}

}  // namespace Shapes::Input
