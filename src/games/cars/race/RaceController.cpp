#include "games/cars/race/RaceController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/joints/Joints.h"
#include "games/cars/car/CarData.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/track/TracksGenerator.h"
#include "games/cars/ui/CarManager.h"

namespace Cars {

void RaceController::SetupCar() {
  Ref<CarData> data = CarData::Instance;
  if (!data || !data->CarInMemory()) return;
  _car = data->CarInMemory();
  _car->SetActive(true);
  if (Ref<CarManager> manager = CarManager::instance) {
    manager->SetupCarComponents(_car, true, false);
  }
  if (spawnPoint) {
    _car->SetPosition(spawnPoint->Position());
    _car->SetRotation(Quat(1, 0, 0, 0));
  }
  auto drive = _car->GetComponent<CarWheel>();
  if (auto view = _car->GetComponent<CarView>()) view->WheelParticleEnable(false);
  CallAfter(2, &RaceController::SwitchWheelsOn);
  if (drive) {
    drive->Setup();
    if (drive->heroAnimation) {
      if (auto animator = drive->heroAnimation->Object().GetComponentInChildren<engine::Animator>(
              Search::All)) {
        animator->Rebind();
      }
    }
  }
}

void RaceController::OnFirstFrame() {
  if (Ref<TracksGenerator> generator = TracksGenerator::instance) generator->Initialize({});
}

void RaceController::SwitchWheelsOn() {
  if (!_car) return;
  if (auto view = _car->GetComponent<CarView>()) view->WheelParticleEnable(true);
}

}  // namespace Cars
