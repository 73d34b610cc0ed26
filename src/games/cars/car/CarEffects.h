// Effects that ride on the car and follow how it goes: speed streaks, wheel dust, spinning parts,
// the dragon's flame, skis or wheels by the kind of car, and the drawing order it takes in garages
// and on tracks. They live on the car's templates and so travel with the kept car.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class ParticleSystem;
class SortingGroup;
}  // namespace engine

namespace Cars {

class CarSounds;
class CarWheel;

// Streaks behind the car that grow denser with its speed, on tracks only and not while the child
// holds the car up. The plain mode also shortens their life as the car speeds up and blows them
// back; the lifetime-only mode lengthens their life with the speed instead.
class ParticleSpeed : public Component {
 public:
  void EnableParticles();
  void DisableParticles();

  // What the particles are drawn towards at a horizontal speed `vx`, in the plain mode.
  float TargetLifetime(float vx) const;
  float TargetEmission(float vx) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void SetActive(bool active);

  std::vector<Ref<engine::ParticleSystem>> particle;
  float _minEmission = 0.5f, _maxEmission = 2;
  bool _isLifeOnly = false;
  float coefficientOfLifetime = 0.05f, coefficientOfEmission = 2, coefficientOfDistance = 5;
  float particlesTransitionTime = 0.05f;
  Vec2 minMaxEmission{10, 90};
  float velocityOverLifeTimeMultiplier = -0.1f, velocityClampValue = 30;
  float clampLifeTimeParticles = 1;
  // The lives that the systems were made with, for the lifetime-only mode's multiplier.
  std::vector<float> _baseLives;
  bool _isSpread = false;
  Ref<Body> _body2D;
  Ref<CarWheel> _carWheel;
  float _speed = 0;
  bool _subscribed = false;

  ENGINE_COMPONENT(ParticleSpeed, Component,
                   Fields(particle, _minEmission, _maxEmission, _isLifeOnly, coefficientOfLifetime,
                          coefficientOfEmission, coefficientOfDistance, particlesTransitionTime,
                          minMaxEmission, velocityOverLifeTimeMultiplier, velocityClampValue,
                          clampLifeTimeParticles),
                   Operations(EnableParticles, DisableParticles));
};

// Dust that plays while the body it rides on moves sideways faster than 1.5.
class SecondaryParticleControl : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  static constexpr float LeastSpeed = 1.5f;

  Ref<engine::ParticleSystem> _secondaryParticleSystem;
  Ref<Body> _wheel;

  ENGINE_COMPONENT(SecondaryParticleControl, Component, Fields(_secondaryParticleSystem));
};

// A part that turns with the car's motor: its own speed plus a hundredth of the motor's, within
// `clamp` degrees a second either way.
class SpinWheel : public Component {
 private:
  void OnFrame() override;

  static constexpr float MotorShare = 100;

  float speedSpin = 0, clamp = 360;
  float _carAcceleration = 0;

  ENGINE_COMPONENT(SpinWheel, Component, Fields(speedSpin, clamp));
};

// The dragon car's flame: it comes alight once the engine has started, and goes out at the finish.
// The car outlives the race, so every track lays the flame ready again.
class DragonFlameEnabled : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void EndOfRace();
  void Rearm();

  Ref<engine::Animator> _animator;
  Ref<CarSounds> _carSound;
  Ref<Body> _body2D;
  bool _endofrace = false;

  ENGINE_COMPONENT(DragonFlameEnabled, Component);
};

struct Loader {
  // The mount, and what goes in it for each kind of car.
  Ref<SceneObject> pullingContainer;
  TemplateKey wheel, skiing;

  ENGINE_RECORD(Loader, Fields(pullingContainer, wheel, skiing));
};

// Puts skis in the mounts of a skiing car, and wheels in everyone else's.
class SkiingOrWheelLoader : public Component {
 private:
  void OnFirstFrame() override;

  static constexpr float SkiTilt = 30, SkiScale = 60;
  static constexpr Vec3 SkiPlace{0, 11, 0};

  std::vector<Loader> loadObjects;

  ENGINE_COMPONENT(SkiingOrWheelLoader, Component, Fields(loadObjects));
};

// The car's drawing order: behind the garage's props, level with the track.
class SceneSortingGroupSetter : public Component {
 public:
  void SetLayerGarage();
  void SetLayerCity();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static constexpr int GarageOrder = -1, TrackOrder = 0;

  Ref<engine::SortingGroup> sortingGroup;
  bool _subscribed = false;

  ENGINE_COMPONENT(SceneSortingGroupSetter, Component, Fields(sortingGroup),
                   Operations(SetLayerGarage, SetLayerCity));
};

// The soda car's fizz runs by its particles' own settings.
class SodaCarParticles : public Component {
  ENGINE_COMPONENT(SodaCarParticles, Component);
};

}  // namespace Cars
