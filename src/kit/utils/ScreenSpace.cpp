/*
 * Converts screen points and the size of the view to world units through the main camera.
 */
#include "kit/utils/ScreenSpace.h"

#include "engine/tasks/Phase.h"

namespace VezodOdod::CoreFramework {
namespace {

std::optional<Vec2> screenSize;
// A static outlives the run, so the size is dropped at shutdown and measured again in the next.
const FrameStep forget(Phase::Shutdown, [] { screenSize.reset(); });

}  // namespace

Vec2 ScreenToWorldPointTransferer::Transfer(Vec2 screen) {
  // Looks again when the camera found at creation is gone.
  if (!_mainCamera) _mainCamera = Camera::Main();
  return _mainCamera->ScreenToWorld({screen, 0});
}

Bounds ScreenBounds::GetScreenBounds() {
  Ref<Camera> camera = MainCamera();
  if (!screenSize) screenSize = camera->ViewportToWorld({1, 1, 0}) - camera->ViewportToWorld({});
  return Bounds::FromCenter(camera->Object().Position(), {*screenSize, 0});
}

}  // namespace VezodOdod::CoreFramework
