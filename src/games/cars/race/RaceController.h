// The track's side of the car: it puts the kept car on the track and starts it, and tells the car's
// parts when the race is over.
#pragma once

#include "engine/Engine.h"
#include "games/cars/race/DraggableObjects.h"

namespace Cars {

struct EndOfRace {
  // Raised when the car first reaches the finish, once the race has taken the car over.
  static inline Event<> DisableComponents;
};

// Sets the kept car up for the track when the track starts: it drives, stands at the spawn point,
// its wheels show their dust 2 s later and its driver starts over.
class RaceController : public Component {
 public:
  void SetupCar();

 private:
  // As the track is made, before its load completes: the car's parts then hear the track open.
  void OnCreate() override { SetupCar(); }
  // The track is laid a frame after the car stands at the spawn.
  void OnFirstFrame() override;
  void SwitchWheelsOn();

  Ref<SceneObject> spawnPoint;
  Ref<SceneObject> _car;

  ENGINE_COMPONENT(RaceController, Component, Fields(spawnPoint), Operations(SetupCar));
};

}  // namespace Cars
