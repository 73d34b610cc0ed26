// The boat's engine: it starts when the voyage does, swells while the child pushes a motor boat
// forward, squeals when the push turns against the way the boat goes, and brakes to a stop at the
// finish. The mix is the vehicles' own; the boat tells it what its floating push does.
#pragma once

#include "engine/physics/Physics.h"
#include "games/vehicles/sounds/EngineSounds.h"

namespace Boats {

class BoatSounds : public Vehicles::EngineSounds {
 public:
  // The brakes sound, and the engine stops when they end.
  void OnFinish();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::optional<Throttle> ReadThrottle() override;
  StartUp StartUpTimes() const override {
    return {.beforeStarter = 0, .afterStarter = 1, .afterLoops = 1};
  }
  void Subscribe();
  void Unsubscribe();
  void EnableWithFloat();

  // Slower than this, braking makes no squeal; higher than this the wind blows.
  static constexpr float SquealSpeed = 4, WindHeight = 10;

  Ref<Body> _rigid;

  ENGINE_COMPONENT(BoatSounds, Vehicles::EngineSounds, Operations(OnFinish));
};

}  // namespace Boats
