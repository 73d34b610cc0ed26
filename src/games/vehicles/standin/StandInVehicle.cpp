#include "games/vehicles/standin/StandInVehicle.h"

#include "games/vehicles/selection/SelectionScroll.h"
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

// A visit that starts again from the menu starts the row unmoved.
void StandInVehicleData::OnDisabled() {
  SceneSelection::MoveScrollTarget::lastSelectedObject.clear();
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
  // Back from the garage, the row glides on from where it is put back until this stands in the
  // middle, or the row's end at the screen's edge.
  SceneSelection::MoveScrollTarget::lastSelectedObject = Object().Name();
}

}  // namespace Vehicles
