/*
 * Holds the picked car while scenes come and go. A request starts an asynchronous load; its
 * completion frees the car from this object, keeps it across scenes, hides it and hands it to the
 * car manager before the caller's callback runs. From then on the scene events drive it: the map
 * hides it, a track's load shows it, and the list's load releases the handle it was made with.
 */
#include "games/cars/car/CarData.h"

#include "games/cars/car/CarSounds.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/ui/CarManager.h"

namespace Cars {

void CarData::OnCreate() {
  // The one kept across the scenes stays; a copy in a scene visited again goes with its object.
  if (!Instance) Instance = this;
}

void CarData::OnEnable() {
  ScenesManager::OnMapLoaded.Add(this, &CarData::HideCar);
  ScenesManager::OnTrackLoad.Add(this, &CarData::SetCarActive);
}

void CarData::OnDisable() {}

void CarData::OnDestroy() {
  ScenesManager::OnMapLoaded.Remove(this, &CarData::HideCar);
  ScenesManager::OnTrackLoad.Remove(this, &CarData::SetCarActive);
  ScenesManager::OnCarsListLoaded.Remove(this, &CarData::UnloadCar);
  if (Instance && &*Instance == this) Instance = {};
}

void CarData::SetCarInMemoryAddress(const TemplateKey& car, Callback<> onComplete) {
  if (_carLoadOperation.IsValid()) _carLoadOperation.Release();
  _onComplete = std::move(onComplete);
  // Made under this kept object, so that the garage's load does not call it off.
  _carLoadOperation = engine::Delivery::Instantiate(car, {.parent = &Object()});
  _carLoadOperation.OnCompleted({this, &CarData::OnLoaded});
}

void CarData::OnLoaded(const engine::Delivery::InstanceHandle& handle) {
  // A failed load ends here: the car references stay as they were and the caller's callback does
  // not run.
  if (!handle.Succeeded()) return;
  Ref<SceneObject> car = handle.Result();
  if (!car) return;
  // The car was made as a child of this object, so it is detached first and then kept as an object
  // of its own.
  car->SetParent({});
  car->KeepAcrossScenes();
  _carInMemory = car;
  currentCarWheel = car->GetComponent<CarWheel>();
  currentCarView = car->GetComponent<CarView>();
  car->SetActive(false);
  if (Ref<CarManager> manager = CarManager::instance) {
    manager->carSound =
        currentCarView ? currentCarView->GetComponent<CarSounds>() : car->GetComponent<CarSounds>();
    manager->currentCarView = currentCarView;
    manager->SetCarInMemory(car);
  }
  // The member is emptied before the call, so a callback that asks for another car can store its
  // own callback without having it wiped here.
  Callback<> done = std::move(_onComplete);
  _onComplete = {};
  if (done) done();
  // Removing before adding leaves one subscription, however many cars have been loaded.
  ScenesManager::OnCarsListLoaded.Remove(this, &CarData::UnloadCar);
  ScenesManager::OnCarsListLoaded.Add(this, &CarData::UnloadCar);
}

void CarData::SetCarActive() {
  // Only a kinematic body is changed; a static one stays static here.
  if (currentCarWheel && currentCarWheel->rb2d &&
      currentCarWheel->rb2d->Type() == engine::BodyType::Kinematic) {
    currentCarWheel->rb2d->SetType(engine::BodyType::Dynamic);
  }
  ShowCar();
}

void CarData::ShowCar() {
  if (_carInMemory) _carInMemory->SetActive(true);
}

void CarData::HideCar() {
  if (_carInMemory) _carInMemory->SetActive(false);
}

void CarData::DestroyCarInMemory() {
  if (!_carInMemory) return;
  _carInMemory->Destroy();
  _carInMemory = {};
}

void CarData::UnloadCar() {
  if (!_carLoadOperation.IsValid()) return;
  currentCarWheel = {};
  _carLoadOperation.Release();
  ScenesManager::OnCarsListLoaded.Remove(this, &CarData::UnloadCar);
}

}  // namespace Cars
