#include "games/dressing/life/MainCamera.h"

#include "engine/canvas/Canvas.h"
#include "games/dressing/flow/ScenesManagerDressing.h"

namespace Dressing {

Ref<Camera> MainCamera::camera() {
  if (!_camera) _camera = Camera::Main();
  return _camera;
}

void MainCamera::OnFirstFrame() {
  _initialPositionX = _lastMenuPositionX = Object().Position().x;
  ScenesManagerDressing::Instance->LoadSceneStart.Add(this, &MainCamera::SaveCameraMenuPosition);
  ScenesManagerDressing::Instance->LoadSceneComplete.Add(this, &MainCamera::ResetCamera);
}

void MainCamera::OnDestroy() {
  if (auto manager = ScenesManagerDressing::Instance) {
    manager->LoadSceneStart.Remove(this, &MainCamera::SaveCameraMenuPosition);
    manager->LoadSceneComplete.Remove(this, &MainCamera::ResetCamera);
  }
}

void MainCamera::SaveCameraMenuPosition() {
  if (ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Menu)
    _lastMenuPositionX = Object().Position().x;
}

void MainCamera::ResetCamera() {
  bool toMenu = ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Menu;
  Object().SetPosition(Vec3(toMenu ? _lastMenuPositionX : 0, 0, -10));
  Object().SetLocalRotation(Quat(1, 0, 0, 0));
  Object().SetLocalScale(Vec3(1));
}

}  // namespace Dressing
