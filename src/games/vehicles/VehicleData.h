// The vehicle that the child chose, kept across scenes: one data component a vehicle kind, made
// in the first scene of its game and living until the menu starts loading.
//
//   class BoatData : public Vehicles::VehicleData<BoatData> {
//     void OnSetInMemoryCompleted(const InstanceHandle& handle) override;
//     ENGINE_COMPONENT(BoatData, VehicleDataBase);
//   };
//
// `SetVehicleInMemoryAddress` makes a copy of the vehicle's template, letting go of the one before;
// the kind's hooks then keep and hide it. The data component goes to the selection and the voyage
// when `SelectionSceneLoadSignal` and `RaceSceneLoadSignal` are raised, lets go of the vehicle
// when the selection has loaded again, and destroys itself, and the vehicle, when the menu starts
// loading.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/delivery/Delivery.h"
#include "games/vehicles/ConstantsBoat.h"
#include "games/vehicles/Seams.h"

namespace Vehicles {

using InstanceHandle = engine::Delivery::InstanceHandle;

class VehicleDataBase : public Component, public ILoadedIsland {
 public:
  IslandType GetIslandType() const { return _islandType; }
  void SetIslandType(IslandType islandType) { _islandType = islandType; }
  IslandType LoadedIslandType() const override { return _islandType; }

  // The boats' list item: a template and its island.
  void SetVehicleInMemoryAddress(const TemplateKey& vehicle, IslandType islandType);
  // The planes' list item: a template's content address; the island stays.
  void SetVehicleInMemoryAddress(const std::string& vehicle);

  // Lets go of the vehicle, after the kind's hook.
  void UnloadVehicle();
  void GoSelectionScene();
  void GoRaceScene();
  void DestroySelf();

  const InstanceHandle& VehicleLoadOperation() const { return _vehicleLoadOperation; }
  const std::string& SelectionScene() const { return _selectionScene; }
  const std::string& RaceScene() const { return _raceScene; }
  const std::string& MapScene() const { return _mapScene; }

 protected:
  // The hooks of a kind, all empty here.
  virtual void OnSetInMemoryCompleted(const InstanceHandle&) {}
  virtual void OnVehicleUnload() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnAwakened() {}

  // Whether this is the kind's one instance; a later copy destroys itself.
  virtual bool IsInstanceCreated() = 0;
  virtual void ForgetInstance() = 0;
  // The boats' island answers before the planes'.
  virtual int IslandOrder() const { return 0; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Load(const std::string& key);
  void LoadScene(const std::string& key);
  void OnSceneLoaded(const std::string& key);
  void OnLoaded(const InstanceHandle& handle);

  IslandType _islandType = IslandType::None;
  InstanceHandle _vehicleLoadOperation;
  // A kind's own scenes; the boats' unless it names others.
  std::string _selectionScene =
      ConstantsBoat::GetScenePathByName(ConstantsBoat::BoatsSelectionMenu);
  std::string _raceScene = ConstantsBoat::GetScenePathByName(ConstantsBoat::Boats);
  std::string _mapScene = ConstantsBoat::GetScenePathByName(ConstantsBoat::Map);
  // The scene whose load lets go of the vehicle: the selection, where another is chosen.
  std::string _unloadingScene = _selectionScene;
  bool _isInstance = false;

  ENGINE_COMPONENT(VehicleDataBase, Component,
                   Fields(_islandType, _selectionScene, _raceScene, _mapScene, _unloadingScene),
                   Operations(SetIslandType, UnloadVehicle, GoSelectionScene, GoRaceScene,
                              DestroySelf));
};

template <class T>
class VehicleData : public VehicleDataBase {
 public:
  // The kind's live data component, or none.
  static inline Ref<T> instance;

 protected:
  bool IsInstanceCreated() override {
    if (!instance) {
      instance = static_cast<T*>(this);
      return true;
    }
    if (&*instance != this) Object().Destroy();
    return false;
  }
  void ForgetInstance() override {
    if (instance && &*instance == this) instance = {};
  }
};

}  // namespace Vehicles
