// What the scene helpers need to know of the cars and the boats game, which lie above them. A
// game's component enters itself here when it is created; the entry lapses with it.
#pragma once

#include <vector>

#include "engine/Engine.h"

struct IDivingBoat {
  virtual bool IsUnderWater() const = 0;
};

// Carries the places of parallax layers from one scene to the next.
struct IParallaxKeeper {
  virtual std::vector<float>& ParallaxPositions() = 0;
};

struct GameSubjects {
  // The object of the car that is being driven, and whoever keeps its state.
  static inline Ref<SceneObject> Car;
  static inline Ref<IParallaxKeeper> CarManager;

  static inline Ref<IDivingBoat> Boat;
  static inline Ref<SceneObject> BoatHero;
};
