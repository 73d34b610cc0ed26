// Small pieces of the planes' sky that react when the plane passes through or bumps into them: a
// booster (`AccelerateTarget`), a sound-and-particles spot (`AudioAndParticles`), a bouncy body
// (`ElasticEntity`), a falling star that shoots off and bursts (`FallingStar`) and a teleport
// (`Teleport`). `StarsParticlesController` shows a field of stars when the camera climbs high and
// lets it drift against the plane's flight.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "games/planes/spawning/SpawnedObject.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/vehicles/sounds/Sound.h"

namespace Planes {
class PlaneCamera;
}

namespace Planes::Environment {

class AccelerateTarget : public Component, public TriggerHandler {
 public:
  bool IsPlayer(const SceneObject& other) const { return other.Tag() == _playerTag; }
  bool CanAccelerate() const { return _pBehaviour && _pBehaviour->Mode() != PlaneMode::Turbo; }

 private:
  void OnTriggerEnter(Collider& other) override;

  std::string _playerTag = "Player";
  float _accelerattionTime = 0;
  float _accelerationValue = 0;
  // The first plane met, kept.
  Ref<PlaneBehaviour> _pBehaviour;

  ENGINE_COMPONENT(AccelerateTarget, Component,
                   Fields(_playerTag, (_accelerattionTime, AtLeast(0)), _accelerationValue));
};

// With `_selfTrigger` it plays when the plane enters; otherwise other components call it.
class AudioAndParticles : public Component, public TriggerHandler {
 public:
  void PlayAudioAndParticles() {
    PlayAudio();
    PlayParticles();
  }
  void PlayAudio() { PlayAudio(nullptr); }
  void PlayAudio(std::shared_ptr<AudioClip> clip);
  void PlayParticles() {
    if (CanPlayParticles()) _particles->Play();
  }
  std::shared_ptr<AudioClip> GetAudioClip() const { return _audio; }
  bool CanPlayAudio() const { return _source && _audio; }
  bool CanPlayParticles() const { return static_cast<bool>(_particles); }
  bool ShouldProccess(const Collider& other) const {
    return _selfTrigger && IsPlayer(other.Object());
  }
  bool IsPlayer(const SceneObject& other) const { return other.Tag() == _playerTag; }

 private:
  void OnTriggerEnter(Collider& other) override;

  std::shared_ptr<AudioClip> _audio;
  std::string _playerTag = "Player";
  bool _selfTrigger = false;
  Ref<AudioSource> _source;
  Ref<ParticleSystem> _particles;
  Ref<Animator> _animator;
  std::string _trigerName;

  ENGINE_COMPONENT(AudioAndParticles, Component,
                   Fields(_audio, _playerTag, _selfTrigger, _source, _particles, _animator,
                          _trigerName),
                   Operations(PlayAudioAndParticles, PlayParticles));
};

// Bounces away from the plane with an impulse of `_force`.
class ElasticEntity : public Component, public CollisionHandler {
 private:
  void OnCollisionEnter(const Collision& collision) override;

  float _force = 10;
  std::string _playerTag = "Player";

  ENGINE_COMPONENT(ElasticEntity, Component, Fields(_force, _playerTag));
};

// A star that, touched by anything, shoots off the screen downwards towards the plane's side,
// with its trail, and bursts at the end. Recycled and shown again, it can be touched again.
class FallingStar : public Component, public TriggerHandler {
 public:
  void SetFinalPosition();
  void ScreenHalfMeasures();
  Vec2 EndPosition() const { return {_xEndPosition, _yEndPosition}; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  bool PlaneIsRight() const;

  Ref<SceneObject> _tail, _star;
  Ref<TrailRenderer> _trail;
  Ref<ParticleSystem> _explosionParticles;
  float _fallDuration = 1;
  float _xEndPosition = 0, _yEndPosition = 0;
  float _starScaleDuration = 0;
  Ref<Collider> _collider2D;
  Ref<Vehicles::Sound> _sound;
  Ref<Spawning::SpawnedObjectBase> _spawnedObjectScript;
  Ref<SceneObject> _camera;
  // Pixel counts, used as world units: the star ends far outside the view.
  float _screenHalfWidth = 0, _screenHalfHeight = 0;
  Tween _fall, _scale;

  ENGINE_COMPONENT(FallingStar, Component,
                   Fields(_tail, _star, _trail, _explosionParticles, (_fallDuration, AtLeast(0))));
};

class Teleport : public Component, public TriggerHandler {
 public:
  bool IsPlayer(const SceneObject& other) const { return other.Tag() == _playerTag; }
  // To the destination's x and y; its own z stays.
  void Process(SceneObject& player);

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<SceneObject> _to;
  std::string _playerTag = "Player";

  ENGINE_COMPONENT(Teleport, Component, Fields(_to, _playerTag));
};

// Stars appear once the camera is above `yToStartMove` of its height range (a share from 0 to
// 1), slide from `hidePosition` to `showPosition` as it climbs, and drift against the plane.
class StarsParticlesController : public Component {
 public:
  float SpeedModifier() const { return _speedModifier; }
  Vec3 CurrentPosition() const { return currentPosition; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  Ref<PlaneCamera> planeCamera;
  Ref<ParticleSystem> particle;
  float yToStartMove = 0.5f;
  Vec3 hidePosition{0}, showPosition{0};
  float starsHorizontalSpeed = 5;
  Vec3 currentPosition{0};
  Ref<PlaneBehaviour> _plane;
  float _planeLastDirection = 1;
  Color _particleColor = Color::White;
  float showHideParticlesThreshold = 0;
  float _speedModifier = 0;

  ENGINE_COMPONENT(StarsParticlesController, Component,
                   Fields(planeCamera, particle, (yToStartMove, Between(0, 1)), hidePosition,
                          showPosition, starsHorizontalSpeed));
};

}  // namespace Planes::Environment
