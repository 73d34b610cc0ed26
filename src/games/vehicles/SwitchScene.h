// The vehicle games' ways between their scenes: back to the row of vehicles, or home to the
// menu. `SwitchScene` is what the boats' classes know of it; `VehicleSceneSwitch` is the part that
// buttons call.
#pragma once

#include "engine/Engine.h"

namespace Vehicles {

struct SwitchScene {
  // True while the boats are leaving by their back button, so that nothing on the way out takes
  // the boat for arriving; the garage's map button clears it.
  static inline bool BackButtonSelected = false;

  // Back to the selection, telling the vehicle games that the child went back.
  static void GoVehicleSelectionScene();
};

class VehicleSceneSwitch : public Component {
 public:
  void GoVehicleSelectionScene() { SwitchScene::GoVehicleSelectionScene(); }
  // To the menu: the vehicles' data goes with this load.
  void GoMainMenu();

 private:
  ENGINE_COMPONENT(VehicleSceneSwitch, Component, Operations(GoVehicleSelectionScene, GoMainMenu));
};

}  // namespace Vehicles
