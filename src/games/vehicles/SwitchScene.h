// The boats' way between their scenes: back to the row of boats, or home to the menu.
#pragma once

#include "engine/Engine.h"

namespace Vehicles {

class SwitchScene : public Component {
 public:
  // True while the boats are leaving by their back button, so that nothing on the way out takes
  // the boat for arriving; the garage's map button clears it.
  static inline bool BackButtonSelected = false;

  // Back to the selection, telling the vehicle games that the child went back.
  void GoVehicleSelectionScene();
  // To the menu: the vehicles' data goes with this load.
  void GoMainMenu();

 private:
  ENGINE_COMPONENT(SwitchScene, Component, Operations(GoVehicleSelectionScene, GoMainMenu));
};

}  // namespace Vehicles
