#include "games/vehicles/VehicleData.h"

#include "core/signals/SceneTransition.h"
#include "games/vehicles/VehicleSignals.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Vehicles {

using namespace Messaging::ScenesSignals;

void VehicleDataBase::SetVehicleInMemoryAddress(const TemplateKey& vehicle, IslandType islandType) {
  _vehicleLoadOperation.Release();
  _islandType = islandType;
  Load(vehicle.key);
}

void VehicleDataBase::SetVehicleInMemoryAddress(const std::string& vehicle) {
  _vehicleLoadOperation.Release();
  Load(vehicle);
}

void VehicleDataBase::Load(const std::string& key) {
  // Made under this kept object, so that a scene load on the way, which a first choice may have
  // started, does not call it off; the kind's hook takes it out from under.
  _vehicleLoadOperation = engine::Delivery::Instantiate(key, {.parent = &Object()});
  _vehicleLoadOperation.OnCompleted({this, &VehicleDataBase::OnLoaded});
}

void VehicleDataBase::OnLoaded(const InstanceHandle& handle) {
  // A released load says nothing, so this is the current one.
  OnSetInMemoryCompleted(handle);
}

void VehicleDataBase::UnloadVehicle() {
  if (!_vehicleLoadOperation.IsValid()) return;
  OnVehicleUnload();
  _vehicleLoadOperation.Release();
}

void VehicleDataBase::DestroySelf() {
  // The vehicle goes first: nothing would be left to let go of it.
  UnloadVehicle();
  ForgetInstance();
  Object().SetParent({});
  Object().Destroy();
}

void VehicleDataBase::GoSelectionScene() { LoadScene(_selectionScene); }

void VehicleDataBase::GoRaceScene() { LoadScene(_raceScene); }

void VehicleDataBase::LoadScene(const std::string& key) {
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->LoadSceneWithSceneTransition(key);
  }
}

void VehicleDataBase::OnSceneLoaded(const std::string& key) {
  if (key == _unloadingScene) UnloadVehicle();
}

void VehicleDataBase::OnCreate() {
  _isInstance = IsInstanceCreated();
  if (!_isInstance) return;
  Object().SetParent({});
  Object().KeepAcrossScenes();
  OnAwakened();
}

void VehicleDataBase::OnEnable() {
  if (!_isInstance) return;
  Signals::Get<SelectionSceneLoadSignal>().AddListener(this, &VehicleDataBase::GoSelectionScene);
  Signals::Get<RaceSceneLoadSignal>().AddListener(this, &VehicleDataBase::GoRaceScene);
  SceneTransition::OnSceneLoaded.Add(this, &VehicleDataBase::OnSceneLoaded);
  SceneTransition::OnMainMenuLoadStart.Add(this, &VehicleDataBase::DestroySelf);
  Seam<ILoadedIsland>::Fill(*this, *this, IslandOrder());
  OnEnabled();
}

void VehicleDataBase::OnDisable() {
  if (!_isInstance) return;
  Signals::Get<SelectionSceneLoadSignal>().RemoveListenersOf(this);
  Signals::Get<RaceSceneLoadSignal>().RemoveListenersOf(this);
  SceneTransition::OnSceneLoaded.RemoveAllOf(this);
  SceneTransition::OnMainMenuLoadStart.RemoveAllOf(this);
  Seam<ILoadedIsland>::Empty(*this);
  OnDisabled();
}

void VehicleDataBase::OnDestroy() { ForgetInstance(); }

}  // namespace Vehicles
