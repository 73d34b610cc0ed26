/*
 * Moves the diamond to the buoy container and sets its body's type, each on the first call only;
 * that call counts even if container or body is missing.
 */
#include "games/boats/shore/OctopusDiamond.h"

#include "games/boats/props/BoatSceneController.h"

namespace Boats {

void OctopusDiamond::SetParent(Ref<SceneObject>) {
  if (isParentChanged) return;
  const Ref<BoatSceneController>& scene = BoatSceneController::instance;
  if (scene && scene->bouyContainer) Object().SetParent(scene->bouyContainer);
  isParentChanged = true;
}

void OctopusDiamond::SetRigidBody2DIsKinematic(bool state) {
  if (isRigidBodyChanged) return;
  if (rb) rb->SetType(state ? BodyType::Kinematic : BodyType::Dynamic);
  isRigidBodyChanged = true;
}

}  // namespace Boats
