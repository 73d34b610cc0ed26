#include "games/cars/garage/GarageController.h"

#include "engine/input/Input.h"
#include "games/cars/car/CarData.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/list/CarListMotion.h"
#include "games/cars/ui/CarManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

void GarageController::OnFirstFrame() { StartRoutine(StartUp()); }

Task<> GarageController::StartUp() {
  engine::Input::SetMultiTouchEnabled(false);
  Ref<CarData> data = CarData::Instance;
  if (data) data->SetCarActive();
  Ref<CarView> view = data ? data->currentCarView : Ref<CarView>();
  if (!view) {
    Log::Error("Car is null in Garage");
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
    co_return;
  }
  SetupCar(*view);
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (view) view->SetMainTexture();
}

void GarageController::SetupCar(CarView& view) {
  SceneObject& car = view.Object();
  if (Ref<CarManager> manager = CarManager::instance; manager && manager->CarInMemory()) {
    manager->SetupCarComponents(&car, false, true);
  }
  car.SetActive(true);
  if (carPoint) {
    car.SetPosition(carPoint->Position());
    car.SetRotation(Quat(1, 0, 0, 0));
  }
  if (auto drive = car.GetComponent<CarWheel>()) drive->SetEnabled(false);
  auto simulator = car.GetComponent<CarMovementSimulator>();
  if (simulator) simulator->SetEnabled(false);
  view.EnablePhysics();
  if (auto collider = car.GetComponent<PolygonCollider>()) {
    auto outlines = collider->Outlines();
    if (!outlines.empty()) view.carColliderPoints = outlines.front();
  }
  CallAfter(2, [ref = Ref<CarView>(&view)] {
    if (ref) ref->FreezeWheelsByX();
  });
  if (simulator) simulator->Initialize();
  car.SetParent({});
  car.KeepAcrossScenes();
}

}  // namespace Cars
