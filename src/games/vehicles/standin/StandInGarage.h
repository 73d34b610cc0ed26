// The stand-in vehicle in the garage: shown at the garage's spawn point at its own size, upright,
// with an outline that takes the sponge and the stickers, and hidden again when the garage goes.
#pragma once

#include <string>

#include "games/vehicles/garage/Departments.h"
#include "games/vehicles/standin/StandInVehicle.h"

namespace Vehicles {

class StandInPaintingInitializator : public PaintingInitializator<StandInVehicleData> {
 public:
  // The tag that the garage's stickers look for.
  static constexpr const char* VehicleTag = "Vehicle";

 private:
  Ref<VehicleView> SetVehicleView() override;
  void OnStarted() override;
  void SetupVehicle() override;
  void OnDisabled() override;

  ENGINE_COMPONENT(StandInPaintingInitializator, PaintingInitializatorBase);
};

}  // namespace Vehicles
