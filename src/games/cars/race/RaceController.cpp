/*
 * Brings the car kept in `CarData` into the race in two strands that do not wait for each other.
 * Creation sets the car up and starts a timer that frees its wheels; the first frame starts a
 * routine that has the track laid and, when that is done, greets the child and lifts the loading
 * screen. Both strands share `_car` and `_carWheel`, which stay empty when no car is kept, so the
 * later steps check them.
 */
#include "games/cars/race/RaceController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/joints/Joints.h"
#include "games/cars/car/CarData.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/track/TracksGenerator.h"
#include "games/cars/ui/CarManager.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

void RaceController::SetupCar() {
  Ref<CarData> data = CarData::Instance;
  // Without a kept car nothing is set up and no wheel timer starts, yet `StartRace` still runs and
  // the loading screen still goes.
  if (!data || !data->CarInMemory()) return;
  _car = data->CarInMemory();
  _car->SetActive(true);
  _carWheel = _car->GetComponent<CarWheel>();
  if (Ref<CarManager> manager = CarManager::instance) {
    manager->SetupCarComponents(_car, true, false);
  }
  if (carSpawnPoint) {
    // Only the place comes from the spawn point; the rotation is fixed, whichever way the point is
    // turned.
    _car->SetPosition(carSpawnPoint->Position());
    _car->SetRotation(Quat(1, 0, 0, 0));
  }
  // The dust stays off until `SetWheelsOn` turns it on together with the wheels.
  if (auto view = _car->GetComponent<CarView>()) view->WheelParticleEnable(false);
  CallAfter(WheelsOnAfter, &RaceController::SetWheelsOn);
  if (_carWheel) {
    _carWheel->Setup();
    if (_carWheel->heroAnimation) {
      if (auto animator =
              _carWheel->heroAnimation->Object().GetComponentInChildren<engine::Animator>(
                  Search::All)) {
        // The kept car may bring its driver along in the middle of a move; this puts the animator
        // back to its start.
        animator->Rebind();
      }
    }
  }
}

Task<> RaceController::StartRace() {
  co_await engine::NextFrame();
  Ref<TracksGenerator> generator = trackGenerator ? trackGenerator : TracksGenerator::instance;
  // A scene with no generator has no callback to wait for, so the greeting and the end of the
  // loading screen happen here; otherwise the screen would stay up.
  if (!generator) {
    LookAtCar();
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
    co_return;
  }
  generator->Initialize({this, [this] {
                           LookAtCar();
                           Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
                         }});
}

// The garage held the wheels still; on the track they turn freely and raise their dust.
void RaceController::SetWheelsOn() {
  if (!_car) return;
  auto view = _car->GetComponent<CarView>();
  if (view) {
    // Any delay the view still has pending is stopped first, so that it cannot act on the wheels'
    // dust after this.
    view->delay.Kill();
    view->WheelParticleEnable(true);
  }
  if (!_carWheel) return;
  for (const Ref<engine::WheelJoint>& joint : _carWheel->wheels) {
    Ref<Body> wheel = joint ? joint->ConnectedBody() : Ref<Body>();
    // A joint may be gone or hold no body; that wheel is skipped and the others are still freed.
    if (!wheel) continue;
    wheel->SetFreezeX(false);
    wheel->SetFreezeY(false);
    wheel->SetFreezeRotation(false);
  }
}

void RaceController::LookAtCar() {
  // The global driver is used only when there is no `CarWheel`. A car without a driver gets no
  // wave, even if another driver exists.
  Ref<HeroAnimation> hero = _carWheel ? _carWheel->heroAnimation : HeroAnimation::instance;
  if (hero) hero->PlayHello();
  UserPreferences::Instance()->SetEndOfRace(false);
}

}  // namespace Cars
