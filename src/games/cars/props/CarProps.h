// The small pieces that make single cars and single places come alive: a car's extras (antenna,
// drill, concrete mixer, water tank with fish, lights, wheel dust, speed animation) and the props
// of the places (cave, wash car, trolley, pigeons, objects hidden in one scene, the map's opening).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {
class Animator;
class LineRenderer;
class Material;
class ParticleSystem;
}  // namespace engine

namespace Cars {

class CarWheel;

// The bats fly off as the car comes in and settle when it has gone.
class Cave : public Component {
 public:
  void EnterCave();
  void ExitCave();
  void RebindBatsAnimators();

 private:
  void OnFirstFrame() override;

  std::vector<Ref<engine::Animator>> batAnimators;
  Ref<engine::Animator> _animator;

  ENGINE_COMPONENT(Cave, Component, Fields(batAnimators),
                   Operations(EnterCave, ExitCave, RebindBatsAnimators));
};

// The garage's wash car, put back as it was whenever the garage loads.
class CityWashCar : public Component {
 public:
  void ResetObjects();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> animationObject, defaultObject;

  ENGINE_COMPONENT(CityWashCar, Component, Fields(animationObject, defaultObject),
                   Operations(ResetObjects));
};

// Objects that are hidden in one scene and shown in every other.
class DisableObjectsInScene : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneChanged();

  std::string scenesName;
  std::vector<Ref<SceneObject>> objectsShouldDisable;

  ENGINE_COMPONENT(DisableObjectsInScene, Component, Fields(scenesName, objectsShouldDisable));
};

// Tells that the map has opened.
class MapScene : public Component {
 private:
  void OnFirstFrame() override;

  ENGINE_COMPONENT(MapScene, Component);
};

class Pigeon : public Component {
 public:
  void Reset();

 private:
  void OnFirstFrame() override;

  Ref<engine::Animator> _pigeonAnimator;

  ENGINE_COMPONENT(Pigeon, Component, Operations(Reset));
};

// An animator that stands still in garages.
class AnimatorEnable : public Component {
 public:
  void SetEnabledObjects(bool enable);

 private:
  void OnFirstFrame() override;

  Ref<engine::Animator> animator;

  ENGINE_COMPONENT(AnimatorEnable, Component, Fields(animator));
};

// The antenna's flexible rod, a line from its top to its mount.
class AntennaBody : public Component {
 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Ref<SceneObject> _top, _mount;
  Ref<engine::LineRenderer> _lineRenderer;

  ENGINE_COMPONENT(AntennaBody, Component, Fields(_top, _mount));
};

// A tap turns the mixer's drum.
class ConcreteMixerCar : public Component {
 public:
  void Tap();

 private:
  void OnFirstFrame() override;

  Ref<engine::Animator> _animator;
  std::string _trigger = "Tap";

  ENGINE_COMPONENT(ConcreteMixerCar, Component, Fields(_trigger), Operations(Tap));
};

// The car's lights: off in garages, on along tracks.
class DeactivatingLight : public Component {
 public:
  void DisableLight();
  void EnableLight();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<SceneObject> _lights;

  ENGINE_COMPONENT(DeactivatingLight, Component, Fields(_lights));
};

// The drill turns on the snowy track, and on its own outside the game; elsewhere its cover shows.
class DrillAnimation : public Component {
 public:
  void EnableOffset();
  void DisableOffset();

 private:
  void OnEnable() override;
  void OnFrame() override;

  std::shared_ptr<engine::Material> _material;
  Ref<SceneObject> mask, drill;
  Vec2 offset{};

  ENGINE_COMPONENT(DrillAnimation, Component, Fields(_material, mask, drill, offset),
                   Operations(EnableOffset, DisableOffset));
};

// Dust, or snow, at the wheels while a wheel touches the road.
class OnRoadParticles : public Component {
 public:
  void InvokeParticles();
  void EnableEmission();
  void DisableEmission();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SetEmitting(bool on);

  std::vector<Ref<engine::ParticleSystem>> _particles;
  bool _isSkids = false;
  Ref<CarWheel> _carWheel;
  int _count = 0;
  Task<> _repeat;
  bool _subscribed = false;

  ENGINE_COMPONENT(OnRoadParticles, Component, Fields(_particles, _isSkids));
};

// Puts the garage's trolley back where it stood whenever the garage loads.
class TrolleyReset : public Component {
 public:
  void ResetTrolley();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Vec3 _localPosition{}, _localScale{1};
  Quat _rotation{1, 0, 0, 0};
  bool _subscribed = false;

  ENGINE_COMPONENT(TrolleyReset, Component, Operations(ResetTrolley));
};

// The fish in the water car's tank swim while the car goes.
class WaterCarScript : public Component {
 public:
  void EnableAnimator();
  void DisableAnimator();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  Task<> AnimateFish();

  Ref<engine::Animator> _animator;
  Ref<Body> _body;
  Task<> _animateFish;

  ENGINE_COMPONENT(WaterCarScript, Component, Fields(_animator),
                   Operations(EnableAnimator, DisableAnimator));
};

// An animation that follows the car's speed.
class CarVelocityAnimation : public Component {
 public:
  void EnableAnimator();
  void DisableAnimation();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Task<> Velocity();

  std::string parameter = "Velocity";
  float maxVelocity = 30, animationOffset = 0, _currentVelocity = 0;
  Ref<engine::Animator> _animator;
  Ref<Body> _body;
  Task<> _routine;

  ENGINE_COMPONENT(CarVelocityAnimation, Component, Fields(parameter, maxVelocity, animationOffset),
                   Operations(EnableAnimator, DisableAnimation));
};

}  // namespace Cars
