// The chosen plane in the painting garage: shown where its view asks, in front of the garage,
// with its flight parts off and an outline on its body that the paint tools and stickers find.
// The hero takes its painting manners while the garage is open.
#pragma once

#include "engine/render/Sorting.h"
#include "games/planes/outdoor/PlaneData.h"
#include "games/vehicles/garage/Departments.h"

namespace Planes {

class PlanePaintingInitializator : public Vehicles::PaintingInitializator<PlaneData> {
 public:
  // The tag that the garage's stickers look for.
  static constexpr const char* VehicleTag = "Vehicle";

  void SetPlaneTransform();
  void SetupSortingGroup();
  void SetupPlaneCollider();

 private:
  Ref<Vehicles::VehicleView> SetVehicleView() override;
  void OnStarted() override;
  void SetupVehicle() override;
  void OnDisabled() override;

  SortingLayer _sortingLayerName = SortingLayer::Default;
  int _sortingOrder = 200;

  ENGINE_COMPONENT(PlanePaintingInitializator, PaintingInitializatorBase,
                   Fields(_sortingLayerName, _sortingOrder));
};

}  // namespace Planes
