// A vehicle kind of the shared scenes' own, which plays them until the boats and planes bring
// theirs: its data keeps the chosen vehicle hidden and opens the garage, its view is the
// vehicle's paintable side, and its list item is a vehicle of the row that a tap chooses.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"
#include "games/vehicles/VehicleData.h"
#include "games/vehicles/VehicleView.h"
#include "shell/services/layout/ContentPositionSaver.h"

namespace Vehicles {

class StandInVehicleView : public VehicleView {
  ENGINE_COMPONENT(StandInVehicleView, VehicleView);
};

class StandInVehicleData : public VehicleData<StandInVehicleData> {
 public:
  // The vehicle chosen last, hidden until a scene shows it; none before the first choice.
  Ref<SceneObject> Vehicle() const { return _vehicle; }
  Ref<VehicleView> CurrentView() const { return _view; }

 private:
  void OnSetInMemoryCompleted(const InstanceHandle& handle) override;
  void OnVehicleUnload() override;
  void OnDisabled() override;

  static constexpr float LoadingScreenHideDelay = 0.5f;

  std::string _garageScene = ConstantsBoat::GetScenePathByName(ConstantsBoat::GarageBoats);
  Ref<SceneObject> _vehicle;
  Ref<VehicleView> _view;

  ENGINE_COMPONENT(StandInVehicleData, VehicleDataBase, Fields(_garageScene));
};

// A second tap before the garage is up chooses again: the first copy goes.
class StandInListItem : public Component, public PointerClickHandler {
 public:
  void OnClick();

 private:
  void OnPointerClick(PointerEvent&) override { OnClick(); }

  TemplateKey _vehicle;
  IslandType _islandType = IslandType::BoatStandart;
  Ref<Common::ContentPositionSaver> _positionSaver;

  ENGINE_COMPONENT(StandInListItem, Component, Fields(_vehicle, _islandType, _positionSaver),
                   Operations(OnClick));
};

}  // namespace Vehicles
