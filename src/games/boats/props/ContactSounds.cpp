// The sounds of things that the boat bumps into or sails through on the sea.

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

namespace {

constexpr std::string_view BoatTag = "Boat";

bool IsBoat(const Collider& other) { return other.Object().Tag() == BoatTag; }

}  // namespace

// Rings once as the boat passes, and not again until it has had a rest.
class BuoySound : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override {
    if (other.Object().Tag() != boatTag || !isPlaybackAllowed) return;
    if (_buoySound) _buoySound->PlaySound();
    isPlaybackAllowed = false;
    CallAfter(_ResetDelay, [this] { isPlaybackAllowed = true; });
  }

  Ref<Vehicles::Sound> _buoySound;
  std::string boatTag{BoatTag};
  float _ResetDelay = 5;
  bool isPlaybackAllowed = true;

  ENGINE_COMPONENT(BuoySound, Component,
                   Fields(_buoySound, boatTag, (_ResetDelay, AtLeast(0)), isPlaybackAllowed));
};

// Squeaks when the boat bumps it, at most once a `_delayNextSoundPlay`.
class RubberToy : public Component, public CollisionHandler {
  void OnCollisionEnter(const Collision& collision) override {
    if (!collision.other || !IsBoat(*collision.other) || !_canPlaySound) return;
    if (_sound) _sound->PlaySound();
    _lastPlayedTime = Time::Now();
    _canPlaySound = false;
  }
  void OnFrame() override {
    if (!_canPlaySound && Time::Now() - _lastPlayedTime > _delayNextSoundPlay) _canPlaySound = true;
  }

  Ref<Vehicles::Sound> _sound;
  float _delayNextSoundPlay = 1;
  bool _canPlaySound = true;
  double _lastPlayedTime = 0;

  ENGINE_COMPONENT(RubberToy, Component,
                   Fields(_sound, (_delayNextSoundPlay, AtLeast(0)), _canPlaySound));
};

// A stream of bubbles or sparks: while the boat is inside, every particle that bursts pops.
class ParticlesOnCollisionSound : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override {
    if (IsBoat(other)) _canPlaySound = true;
  }
  void OnTriggerExit(Collider& other) override {
    if (IsBoat(other)) _canPlaySound = false;
  }
  void OnFrame() override {
    if (!_canPlaySound || !_particleSystem) return;
    const int alive = _particleSystem->ParticleCount();
    for (_numberOfDiedParticles = _currentNumberOfParticles - alive; _numberOfDiedParticles > 0;
         --_numberOfDiedParticles) {
      if (_sound) _sound->PlaySound();
    }
    _currentNumberOfParticles = alive;
  }

  Ref<ParticleSystem> _particleSystem;
  Ref<Vehicles::Sound> _sound;
  int _currentNumberOfParticles = 0, _numberOfDiedParticles = 0;
  bool _canPlaySound = false;

  ENGINE_COMPONENT(ParticlesOnCollisionSound, Component, Fields(_particleSystem, _sound));
};

}  // namespace Boats
