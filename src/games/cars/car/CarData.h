// The car that the child picked on the list: made once from its template and kept across the
// garage, the map and the track; hidden on the map, shown on the track, and let go of when the
// list has loaded again.
#pragma once

#include "engine/Engine.h"
#include "engine/delivery/Delivery.h"

namespace Cars {

class CarWheel;
class CarView;

class CarData : public Component {
 public:
  static inline Ref<CarData> Instance;

  Ref<CarWheel> currentCarWheel;
  Ref<CarView> currentCarView;

  // Makes the car from its template, letting go of the one before; `onComplete` follows.
  void SetCarInMemoryAddress(const TemplateKey& car, Callback<> onComplete = {});
  // The car body is no longer kinematic, and the car shows.
  void SetCarActive();
  void ShowCar();
  void HideCar();
  void DestroyCarInMemory();
  // Lets go of the car made from the template.
  void UnloadCar();

  Ref<SceneObject> CarInMemory() const { return _carInMemory; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLoaded(const engine::Delivery::InstanceHandle& handle);

  Ref<SceneObject> _carInMemory;
  engine::Delivery::InstanceHandle _carLoadOperation;
  Callback<> _onComplete;

  ENGINE_COMPONENT(CarData, Component,
                   Operations(SetCarActive, ShowCar, HideCar, DestroyCarInMemory, UnloadCar));
};

}  // namespace Cars
