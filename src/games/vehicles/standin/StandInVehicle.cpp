#include "games/vehicles/standin/StandInVehicle.h"

#include "shell/services/scenes/GlobalSceneManager.h"

namespace Vehicles {

void StandInVehicleData::OnSetInMemoryCompleted(const InstanceHandle& handle) {
  _vehicle = handle.Result();
  if (!_vehicle) return;
  _vehicle->SetParent({});
  _vehicle->KeepAcrossScenes();
  _view = _vehicle->GetComponent<VehicleView>();
  _vehicle->SetActive(false);
  // A second choice while the garage is loading goes to the same garage.
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (scenes && scenes->IsLoadingScreenHidden) {
    scenes->LoadSceneWithSceneTransition(_garageScene, {}, {}, LoadingScreenHideDelay);
  }
}

void StandInVehicleData::OnVehicleUnload() {
  _vehicle = {};
  _view = {};
}

void StandInListItem::OnClick() {
  Ref<StandInVehicleData> data = StandInVehicleData::instance;
  if (!data) return;
  data->SetVehicleInMemoryAddress(_vehicle, _islandType);
  if (_positionSaver) _positionSaver->SaveTransformContentsPosition(&Object());
}

}  // namespace Vehicles
