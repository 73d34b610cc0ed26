/*
 * Claims the shared `instance` for the first controller created; a duplicate destroys itself
 * before making any managers, and its `OnDestroy` leaves the survivor's reference alone.
 */
#include "games/planes/heroes/ManagersController.h"

#include "engine/input/Input.h"

namespace Planes {

void ManagersController::OnCreate() {
  if (instance && &*instance != this) {
    Object().Destroy();
    return;
  }
  instance = this;
  Object().SetParent({});
  Object().KeepAcrossScenes();
  Input::SetMultiTouchEnabled(false);
  if (globalManagersTemplate) Instantiate(globalManagersTemplate, &Object());
}

void ManagersController::OnDestroy() {
  if (instance == this) instance = {};
}

}  // namespace Planes
