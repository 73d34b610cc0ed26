// The small parts by which boat templates differ, and the voyage zones that act on the boat:
// objects shown only in the garage (`Headquarters`), colliders used only on the voyage
// (`TransformerBoatCollidersController`), the bath's foam that an open island hides (`BathBoat`),
// the wake's spray (`BoatWaterParticles`), motor particles that switch under water
// (`MotorShipParticles`), the looping engine sound (`LoopSound`) and the speed zones over sand
// (`ChangeBoatSpeed`). The boat survives scene loads, so these keep their subscriptions over the
// whole garage, voyage, garage cycle.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/water/SeaSurface.h"

namespace Boats {

class BoatDrag;

class Headquarters : public Component {
 public:
  void EnableHeadquarters();
  void DisableHeadquarters();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  std::vector<Ref<SceneObject>> _headquarters;

  ENGINE_COMPONENT(Headquarters, Component, Fields(_headquarters),
                   Operations(EnableHeadquarters, DisableHeadquarters));
};

class TransformerBoatCollidersController : public Component {
 public:
  void EnableColliders();
  void DisableColliders();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  std::vector<Ref<Collider>> _colliders;

  ENGINE_COMPONENT(TransformerBoatCollidersController, Component, Fields(_colliders),
                   Operations(EnableColliders, DisableColliders));
};

class BathBoat : public Component {
 public:
  void OffParticle();
  void OnParticle();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<ParticleSystem> _particle;

  ENGINE_COMPONENT(BathBoat, Component, Fields(_particle));
};

// Sprays from under the hull while the boat runs faster than 1, on the side it runs to, and only
// where its point is below the sea.
class BoatWaterParticles : public Component {
 public:
  void InitializeParticles();
  void DisablePooling();
  bool IsUnderWater() const { return _isUnderWater; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;

  static constexpr float MovingSpeed = 1, UnderWaterRate = 3, ShapeTurn = 5;

  Ref<ParticleSystem> _waterParticles;
  float _rightSidePositionX = 2, _leftSidePositionX = -2;
  Ref<BoatDrag> _boat;
  std::optional<float> _waterPeak;
  Ref<SeaSurface> _water;
  bool _isUnderWater = false, _canPool = false;

  ENGINE_COMPONENT(BoatWaterParticles, Component,
                   Fields(_waterParticles, _rightSidePositionX, _leftSidePositionX),
                   Operations(InitializeParticles));
};

class MotorShipParticles : public Component {
 public:
  void Initialize();
  void DisableSpread() { _canSpread = false; }
  void SwapParticles(bool value);
  bool IsUnderWater() const { return _isUnderWater; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;

  Ref<ParticleSystem> _surfaceParticles, _underwaterParticles;
  Ref<SceneObject> _particleChangePosition;
  std::optional<float> _waterPeak;
  Ref<SeaSurface> _water;
  bool _isUnderWater = false, _needToSwitch = false, _canSpread = false;

  ENGINE_COMPONENT(MotorShipParticles, Component,
                   Fields(_surfaceParticles, _underwaterParticles, _particleChangePosition),
                   Operations(SwapParticles));
};

// An engine's loop that eases towards the pitch and volume of its mode, bound in the scene to the
// boat's moves; silent in the garage.
class LoopSound : public Component {
 public:
  void NormalMode() { _targetPitch = _normalPitch, _targetVolume = _normalVolume; }
  void FastMode() { _targetPitch = _fastPitch, _targetVolume = _fastVolume; }
  void DisabledMode() { _targetVolume = 0; }
  void EnableSource();
  void DisableSource();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

  Ref<AudioSource> _source;
  float _normalPitch = 1, _normalVolume = 0.5f, _fastPitch = 1.3f, _fastVolume = 0.8f;
  float _targetPitch = 1, _targetVolume = 0;
  bool _canPlay = false;

  ENGINE_COMPONENT(LoopSound, Component,
                   Fields(_source, _normalPitch, (_normalVolume, Between(0, 1)), _fastPitch,
                          (_fastVolume, Between(0, 1))),
                   Operations(NormalMode, FastMode, DisabledMode, EnableSource, DisableSource));
};

// Over sand the boat is pushed harder while it is in the zone; leaving gives back the push the
// zone found.
class ChangeBoatSpeed : public Component, public TriggerHandler {
 private:
  void OnFirstFrame() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float _forceFactor = 120, _onSandForceFactor = 200, _initForceFactor = 0;

  ENGINE_COMPONENT(ChangeBoatSpeed, Component, Fields(_forceFactor, _onSandForceFactor));
};

}  // namespace Boats
