// Travelling waves: `WaterWave` sweeps along the sea, disturbing the surface at every step, then
// pauses and sweeps again from its start; `WavesRandomGeneration` scatters them along the voyage,
// each with a weaker twin on the back water when there is one.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/water/SeaSurface.h"
#include "games/vehicles/track/RandomGeneration.h"

namespace Boats {

class WaterWave : public Component {
 public:
  // Half as wide and half as strong, and a little aside.
  void SetWeaker();

  Ref<SeaSurface> water;
  float width = 2, velocity = 4;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  static constexpr float WeakerShift = 2;

  float distance = -10, duration = 3, interval = 3;
  Vec3 _startPosition{0}, _endPosition{0};
  float _elapsed = 0;
  bool _wait = false, _started = false;
  Tween _waitTween;

  ENGINE_COMPONENT(WaterWave, Component,
                   Fields(water, distance, (duration, AtLeast(0.01)), (interval, AtLeast(0)), width,
                          velocity),
                   Operations(SetWeaker));
};

class WavesRandomGeneration : public Vehicles::Reusable::RandomGeneration {
 public:
  void Handle(Ref<SceneObject> obj) override;

 private:
  Ref<SeaSurface> water, water2;

  ENGINE_COMPONENT(WavesRandomGeneration, Vehicles::Reusable::RandomGeneration,
                   Fields(water, water2));
};

}  // namespace Boats
