/*
 * Carries one car object through scene changes and undoes what a race did to its pose.
 * ScenesManager's events drive it: OnMapLoaded records the car, its wheels and its hero, and
 * OnGarageLoad stops the bodies and writes those records back. Both do nothing while no car is
 * held. SetupCarComponents stands apart: it works on the car it is given and reads none of the
 * manager's state.
 */
#include "games/cars/ui/CarManager.h"

#include "engine/animation/Animator.h"
#include "engine/physics/effectors/Effectors.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/cars/car/CarData.h"
#include "games/cars/car/CarSounds.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/props/CarProps.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

using engine::BodyType;

void CarManager::OnCreate() {
  // One lives across the cars scenes: the copy in a scene visited again goes, with its object.
  if (instance && &*instance != this) {
    Object().Destroy();
    return;
  }
  instance = this;
  Object().KeepAcrossScenes();
  ScenesManager::OnMapLoaded.Add(this, &CarManager::OnMapLoaded);
  ScenesManager::OnGarageLoad.Add(this, &CarManager::OnGarageLoad);
  ScenesManager::OnMainMenuLoaded.Add(this, &CarManager::OnMainMenuLoaded);
}

void CarManager::OnDestroy() {
  // A duplicate destroyed in OnCreate never subscribed and holds no car, so it must leave
  // `instance` and the shared car data alone.
  if (!instance || &*instance != this) return;
  ScenesManager::OnMapLoaded.Remove(this, &CarManager::OnMapLoaded);
  ScenesManager::OnGarageLoad.Remove(this, &CarManager::OnGarageLoad);
  ScenesManager::OnMainMenuLoaded.Remove(this, &CarManager::OnMainMenuLoaded);
  // Leaving the game leaves no car behind.
  if (_carInMemory) _carInMemory->Destroy();
  if (Ref<CarData> data = CarData::Instance) data->UnloadCar();
  instance = {};
}

void CarManager::SetCarInMemory(Ref<SceneObject> car) {
  // Handing in the car already held must not destroy it, hence the comparison.
  if (_carInMemory && _carInMemory != car) _carInMemory->Destroy();
  _carInMemory = car;
}

void CarManager::DestroyCarInMemory() {
  if (_carInMemory) {
    // References and saved poses that belong to this car are dropped before its object is
    // destroyed, so a later car is not put back with them.
    carSound = {};
    _carTransform.reset();
    _heroTransform.reset();
    _wheelsTransform.clear();
    currentCarView = {};
    if (auto force = _carInMemory->GetComponent<engine::ConstantForce>()) force->DestroyComponent();
    if (auto drive = _carInMemory->GetComponent<CarWheel>()) drive->wheels.clear();
    _carInMemory->Destroy();
    _carInMemory = {};
  }
  // Runs even when no car was held here, so the car data is told in either case.
  if (Ref<CarData> data = CarData::Instance) data->DestroyCarInMemory();
}

void CarManager::OnMapLoaded() {
  if (!_carInMemory) return;
  _carTransform = CloneTransform(*_carInMemory);
  auto drive = _carInMemory->GetComponent<CarWheel>();
  _wheelsTransform.clear();
  if (drive) {
    for (const auto& joint : drive->wheels) {
      if (joint && joint->ConnectedBody()) {
        // Joints without a body leave no gap: with a body on the first and third of three joints,
        // the poses are stored at 0 and 1. OnGarageLoad counts in the same way, so both must skip
        // the same joints.
        _wheelsTransform.emplace_back(joint->ConnectedBody()->Object());
      }
    }
    if (drive->heroAnimation) {
      SceneObject& hero = drive->heroAnimation->Object();
      _heroTransform = CloneTransform(hero);
      if (auto group = hero.GetComponent<SortingGroup>()) _heroOrder = group->Order();
    }
  }
}

void CarManager::OnGarageLoad() {
  // A scene whose name begins with "Map" leaves the car as it is.
  if (!_carInMemory || ScenesManager::CurrentSceneName().starts_with("Map")) return;
  auto drive = _carInMemory->GetComponent<CarWheel>();
  auto view = _carInMemory->GetComponent<CarView>();
  if (!drive || !view) return;
  if (drive->rb2d) drive->rb2d->SetType(BodyType::Static);
  if (auto sounds = _carInMemory->GetComponent<CarSounds>()) sounds->DisableAudio();
  if (view->carAnimator) view->carAnimator->Rebind();
  // There is no pose until a map has loaded with this car; then the car stays where it stands.
  if (_carTransform) _carTransform->Reset(*_carInMemory);
  size_t i = 0;
  for (const auto& joint : drive->wheels) {
    Ref<Body> wheel = joint ? joint->ConnectedBody() : Ref<Body>();
    if (!wheel) continue;
    // A wheel that is already static ends the walk, and the wheels after it are not touched.
    if (wheel->Type() == BodyType::Static) break;
    // Both speeds are cleared before the wheel turns static, so it has none left over when
    // SetupCarComponents makes it dynamic again.
    wheel->SetVelocity({0, 0});
    wheel->SetAngularVelocity(0);
    wheel->SetType(BodyType::Static);
    // `i` counts wheels with a body, not joints, to match the order in which OnMapLoaded stored
    // them.
    if (i < _wheelsTransform.size()) _wheelsTransform[i].Reset(wheel->Object());
    ++i;
  }
  if (drive->heroAnimation) ResetHero(*drive->heroAnimation);
  if (auto drill = _carInMemory->GetComponentInChildren<DrillAnimation>(Search::All)) {
    drill->DisableOffset();
  }
  if (drive->rb2d) drive->rb2d->SetLinearDrag(0);
}

// The driver may have jumped out at the finish: it sits in its seat again, as it sat when the map
// opened, drawn as it was then and at rest.
void CarManager::ResetHero(HeroAnimation& hero) {
  Ref<SceneObject> seat(&hero.Object());
  // A tween still running on the seat would go on moving it after the pose is written.
  Tweens::Kill(seat);
  if (auto group = seat->GetComponent<SortingGroup>(); group && _heroTransform) {
    group->SetOrder(_heroOrder);
  }
  // The parent comes before the pose: Reset writes the scale as a local one, which means the
  // intended size only under the car.
  if (seat->Parent() != _carInMemory) seat->SetParent(_carInMemory, Keep::World);
  if (_heroTransform) _heroTransform->Reset(*seat);
  if (auto animator = seat->GetComponentInChildren<engine::Animator>(Search::All)) {
    animator->Rebind();
  }
}

void CarManager::OnMainMenuLoaded() {
  // Detached first, then destroyed; OnDestroy then unsubscribes and destroys the held car.
  Object().SetParent({});
  Object().Destroy();
}

// Sets the car's parts for one of two states. With `enabled` false, CarWheel and the wheel
// particles go off while the constant force and the upgrades' colliders go on; with true it is the
// reverse. The bodies become dynamic and unfrozen either way, which also lifts the static state
// OnGarageLoad left.
void CarManager::SetupCarComponents(Ref<SceneObject> car, bool enabled, bool isGarage) {
  if (!car) return;
  // The car and its wheels only: what else has a body (an upgrade's hook, say) keeps its own kind.
  auto drive = car->GetComponent<CarWheel>();
  auto free = [](Body& body) {
    body.SetType(BodyType::Dynamic);
    body.SetFreezeX(false);
    body.SetFreezeY(false);
    body.SetFreezeRotation(false);
  };
  if (auto body = car->GetComponent<Body>()) free(*body);
  if (drive) {
    for (const Ref<engine::WheelJoint>& joint : drive->wheels) {
      if (joint && joint->ConnectedBody()) free(*joint->ConnectedBody());
    }
  }
  if (drive) drive->SetEnabled(enabled);
  if (auto force = car->GetComponent<engine::ConstantForce>()) force->SetEnabled(!enabled);
  if (auto view = car->GetComponent<CarView>()) {
    view->WheelParticleEnable(enabled);
    view->SetEnabledUpgradesColliders(!enabled);
  }
  if (isGarage) {
    if (auto sounds = car->GetComponent<CarSounds>()) sounds->DisableAudio();
    if (drive) drive->WheelParticleControl(0, 0, DriveUnit::AllWheelDrive);
  }
}

}  // namespace Cars
