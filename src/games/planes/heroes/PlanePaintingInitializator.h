// The chosen plane in the painting garage: shown where its view asks, in front of the garage,
// with its flight parts off and an outline on its body that the paint tools and stickers find.
// The hero takes its painting manners while the garage is open, and hears how the child paints.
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

  // The paint department's events, handed to the hero that the kept plane carries (the scene
  // cannot name it): its eyes follow the brush while the child paints, and it judges each paste.
  void EnableStalkingColoring();
  void PlayAnimOnPaste();
  void DisableStalkingColoring();

 private:
  Ref<Vehicles::VehicleView> SetVehicleView() override;
  void OnStarted() override;
  void SetupVehicle() override;
  void OnDisabled() override;

  SortingLayer _sortingLayerName = SortingLayer::Default;
  int _sortingOrder = 200;

  ENGINE_COMPONENT(PlanePaintingInitializator, PaintingInitializatorBase,
                   Fields(_sortingLayerName, _sortingOrder),
                   Operations(EnableStalkingColoring, PlayAnimOnPaste, DisableStalkingColoring));
};

}  // namespace Planes
