/*
 * Ties the camera to the scenes manager's events. When a switch starts, the hub's x goes into
 * GameDataPrefs; when it completes, that x is read back for the hub, the projection is chosen, and
 * a signal tells listeners that the camera is set up.
 */
#include "games/spellnook/common/SpellnookMainCamera.h"

#include "engine/input/Input.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookScenesManager.h"

namespace Spellnook {

Vec3 SpellnookMainCamera::GetTouchWorldPosition() {
  Vec2 screen = Input::TouchCount() > 0 ? Input::Touches().front().position : Vec2(0, 0);
  Vec3 world = camera().ScreenToWorld(Vec3(screen, -Depth));
  return {world.x, world.y, 0};
}

void SpellnookMainCamera::OnFirstFrame() {
  // Every start of the game shows the hub from its left.
  GameDataPrefs::SetCameraPositionX(0);
  auto& scenes = *SpellnookScenesManager::Instance;
  scenes.LoadSceneStarted.Add(this, &SpellnookMainCamera::SaveCameraMenuPosition);
  scenes.LoadSceneCompleted.Add(this, &SpellnookMainCamera::ResetCamera);
  scenes.LoadSceneCompleted.Add(this, &SpellnookMainCamera::SetupProjection);
}

void SpellnookMainCamera::OnDestroy() {
  // The manager may be gone before the camera, and then there is nothing left to unsubscribe from.
  if (!SpellnookScenesManager::Instance) return;
  auto& scenes = *SpellnookScenesManager::Instance;
  scenes.LoadSceneStarted.Remove(this, &SpellnookMainCamera::SaveCameraMenuPosition);
  scenes.LoadSceneCompleted.Remove(this, &SpellnookMainCamera::ResetCamera);
  scenes.LoadSceneCompleted.Remove(this, &SpellnookMainCamera::SetupProjection);
}

// Works at the start of a switch because the manager still names the place being left. The check
// for the hub keeps another place's x from overwriting the stored one; on the first switch the
// current name is Splash, so the 0 from `OnFirstFrame` stands.
void SpellnookMainCamera::SaveCameraMenuPosition() {
  if (SpellnookScenesManager::Instance &&
      SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Menu)
    GameDataPrefs::SetCameraPositionX(Object().Position().x);
}

void SpellnookMainCamera::ResetCamera() {
  bool inHub = SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Menu;
  StandAt(inHub ? GameDataPrefs::CameraPositionX() : 0);
}

void SpellnookMainCamera::SetupProjection() {
  camera().SetOrthographic(SpellnookScenesManager::Instance->CurrentSceneName() !=
                           SceneName::FlightOnBroom);
  Signals::Get<SetupScrollMenuSignal>().Dispatch();
}

}  // namespace Spellnook
