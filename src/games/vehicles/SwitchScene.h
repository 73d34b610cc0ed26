// The vehicle games' ways between their scenes: back to the row of vehicles, or home to the
// menu. `SwitchScene` is what the boats' classes know of it; `VehicleSceneSwitch` is the part that
// buttons call.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "games/vehicles/ConstantsBoat.h"

namespace Vehicles {

struct SwitchScene {
  // True while the boats are leaving by their back button, so that nothing on the way out takes
  // the boat for arriving; the garage's map button clears it.
  static inline bool BackButtonSelected = false;

  // Back to the selection, telling the vehicle games that the child went back.
  static void GoVehicleSelectionScene();
  // To one of the game's own scenes, by its name.
  static void LoadScene(const std::string& sceneName);
  // Home: tells that the child tapped it, and loads the scene of that key as it stands.
  static void LoadSceneTaponHome(const std::string& sceneName);
};

class VehicleSceneSwitch : public Component {
 public:
  void GoVehicleSelectionScene() { SwitchScene::GoVehicleSelectionScene(); }
  // To the menu: the vehicles' data goes with this load.
  void GoMainMenu();
  // On to the voyage of the island that was chosen.
  void GoRaceScene();
  void GoMapScene();
  void LoadScene(std::string sceneName) { SwitchScene::LoadScene(sceneName); }
  void LoadSceneTaponHome(std::string sceneName) { SwitchScene::LoadSceneTaponHome(sceneName); }

 private:
  std::string _mapScene = ConstantsBoat::GetScenePathByName(ConstantsBoat::Map);

  ENGINE_COMPONENT(VehicleSceneSwitch, Component, Fields(_mapScene),
                   Operations(GoVehicleSelectionScene, GoMainMenu, GoRaceScene, GoMapScene,
                              LoadScene, LoadSceneTaponHome));
};

}  // namespace Vehicles
