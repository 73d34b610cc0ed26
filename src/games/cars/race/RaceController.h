// The race's side of the car: it puts the kept car on the track and starts it, lays the track, and
// greets the child once the track is ready.
#pragma once

#include "engine/Engine.h"
#include "games/cars/race/DraggableObjects.h"
#include "games/cars/race/EndOfRace.h"

namespace Cars {

class CarWheel;
class TracksGenerator;

// Sets the kept car up for the race as the race scene is made: it drives, stands at the spawn
// point, and its wheels, held still in the garage, turn freely 2 s later. A frame after its first
// the track is laid; once it is, the driver waves and the loading screen goes.
class RaceController : public Component {
 public:
  // Raised as the race scene goes, whichever way the child leaves it: what the race hung on the
  // kept car takes itself off again.
  static inline Event<> OnRaceSceneEnd;

  void SetupCar();
  void SetWheelsOn();
  void LookAtCar();

  static constexpr float WheelsOnAfter = 2;

 private:
  // As the race scene is made, before its load completes: the car's parts then hear the race open.
  void OnCreate() override { SetupCar(); }
  void OnFirstFrame() override { StartRoutine(StartRace()); }
  void OnDestroy() override { OnRaceSceneEnd(); }
  Task<> StartRace();

  Ref<SceneObject> carSpawnPoint;
  Ref<TracksGenerator> trackGenerator;
  Ref<CarWheel> _carWheel;
  Ref<SceneObject> _car;

  ENGINE_COMPONENT(RaceController, Component, Fields(carSpawnPoint, trackGenerator),
                   Operations(SetupCar, SetWheelsOn, LookAtCar));
};

}  // namespace Cars
