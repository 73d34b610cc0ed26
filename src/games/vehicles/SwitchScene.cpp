/*
 * Moves the player between the vehicle games' scenes by two routes. Some calls load a scene
 * directly through the scene manager, and are dropped when there is none or its loading screen is
 * still up. The others only raise a signal, which the live vehicle data component answers by
 * loading its own selection or race scene.
 */
#include "games/vehicles/SwitchScene.h"

#include "analytics/AppTrackZolt.h"
#include "games/vehicles/VehicleSignals.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Vehicles {

void SwitchScene::GoVehicleSelectionScene() {
  // Set before the dispatch, so that listeners already read it as true.
  BackButtonSelected = true;
  AppTrackZolt::Current().SendEventWithThreeParams("tapon_backingame");
  Signals::Get<Messaging::ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
}

void SwitchScene::LoadScene(const std::string& sceneName) {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!scenes || !scenes->IsLoadingScreenHidden) return;
  scenes->LoadSceneWithSceneTransition(ConstantsBoat::GetScenePathByName(sceneName), {}, {}, 0,
                                       true, true);
}

void SwitchScene::LoadSceneTaponHome(const std::string& sceneName) {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!scenes || !scenes->IsLoadingScreenHidden) return;
  AppTrackZolt::Current().SendEventTapOnHomeInMiniGame();
  scenes->LoadSceneWithSceneTransition(sceneName);
}

void VehicleSceneSwitch::GoMainMenu() {
  SwitchScene::LoadSceneTaponHome(GlobalSceneManager::MenuSceneName);
}

}  // namespace Vehicles

namespace Vehicles {

void VehicleSceneSwitch::GoRaceScene() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // A missing manager does not hold the signal back here; the data component looks for the manager
  // itself.
  if (scenes && !scenes->IsLoadingScreenHidden) return;
  Signals::Get<Messaging::ScenesSignals::RaceSceneLoadSignal>().Dispatch();
}

}  // namespace Vehicles

namespace Vehicles {

void VehicleSceneSwitch::GoMapScene() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (scenes && scenes->IsLoadingScreenHidden) scenes->LoadSceneWithSceneTransition(_mapScene);
}

}  // namespace Vehicles
