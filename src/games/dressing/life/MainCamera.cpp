/*
 * Carries the camera's x on `Menu` across a visit to `Dressing`: it is stored when a load starts
 * and used when one completes, while other sub-scenes get x = 0.
 */
#include "games/dressing/life/MainCamera.h"

#include "engine/canvas/Canvas.h"
#include "games/dressing/flow/ScenesManagerDressing.h"

namespace Dressing {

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

// Relies on the manager still naming the sub-scene being left. Leaving `Menu` at x = 3 stores 3;
// leaving `Dressing` keeps that 3.
void MainCamera::SaveCameraMenuPosition() {
  if (ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Menu)
    _lastMenuPositionX = Object().Position().x;
}

void MainCamera::ResetCamera() {
  bool toMenu = ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Menu;
  StandAt(toMenu ? _lastMenuPositionX : 0);
}

}  // namespace Dressing
