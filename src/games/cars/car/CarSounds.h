// The car's engine: on a track it starts with the starter, then idles, roars the harder the child
// drives, squeals when it brakes at speed, whistles with wind high up and thumps when it lands
// hard. Touches drive the car only once the engine has started.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "games/vehicles/sounds/EngineSounds.h"

namespace Cars {

class CarWheel;

class CarSounds : public Vehicles::EngineSounds {
 public:
  // Whether the engine has started, as the drive asks it.
  bool StartedEngine() const { return EngineStarted(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  std::optional<Throttle> ReadThrottle() override;
  StartUp StartUpTimes() const override { return {1, 1, 2}; }
  bool StopsWithAudio() const override { return true; }

  // Above this the brakes squeal, and above this height the wind blows.
  static constexpr float SquealSpeed = 15, WindHeight = 50;

  Ref<CarWheel> _carWheelComponent;
  Ref<Body> _carRb2D;

  ENGINE_COMPONENT(CarSounds, Vehicles::EngineSounds);
};

// One engine source whose volume follows the car's speed on a track.
class CarSoundVolume : public Component {
 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  Ref<AudioSource> _audio;
  Ref<CarWheel> _carWheel;
  Ref<Body> _carRigid;
  float _maxAudio = 1, _minAudio = 0.05f;

  ENGINE_COMPONENT(CarSoundVolume, Component, Fields(_audio, _maxAudio, _minAudio));
};

}  // namespace Cars
