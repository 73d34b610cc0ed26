// Keeps the chosen car across the garage, the map and the track: it holds the car object, puts the
// car back where the garage stood it, and goes when the ring loads.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "games/cars/ui/CloneTransform.h"

namespace Cars {

class CarSounds;
class CarView;
class HeroAnimation;

class CarManager : public Component {
 public:
  static inline Ref<CarManager> instance;

  Ref<CarSounds> carSound;
  Ref<CarView> currentCarView;

  // Destroys the car it held before, and keeps this one.
  void SetCarInMemory(Ref<SceneObject> car);
  // Lets go of the car, destroying it, and tells the car data so.
  void DestroyCarInMemory();
  // The car for a garage (`enabled` false: it stands) or a track (it drives).
  void SetupCarComponents(Ref<SceneObject> car, bool enabled, bool isGarage);

  Ref<SceneObject> CarInMemory() const { return _carInMemory; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnMapLoaded();
  void OnGarageLoad();
  void OnMainMenuLoaded();
  void ResetHero(HeroAnimation& hero);

  Ref<SceneObject> _carInMemory;
  // Taken when the map opens, written back when the next garage loads.
  std::optional<CloneTransform> _carTransform, _heroTransform;
  std::vector<CloneTransform> _wheelsTransform;
  int _heroOrder = 0;

  ENGINE_COMPONENT(CarManager, Component);
};

}  // namespace Cars
