// Keeps the chosen car across the garage, the map and the track: it holds the car object, puts the
// car back where the garage stood it, and goes when the ring loads.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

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

  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  Ref<SceneObject> _carInMemory;
  std::optional<Pose> _carPose, _heroPose;
  std::vector<Pose> _wheelPoses;
  int _heroOrder = 0;

  ENGINE_COMPONENT(CarManager, Component);
};

}  // namespace Cars
