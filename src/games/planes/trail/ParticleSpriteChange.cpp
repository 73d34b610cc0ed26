// Small parts that go with the trail: the world's particle changer, and a state of an animator
// that plays a sound and an effect as it is entered.
#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

// Hands the plane's changeable effect new sprites, and the sound that goes with them, once each
// time it is switched on.
class ParticleSpriteChange : public Component, public TriggerHandler {
 public:
  void SetParticles() {
    Signals::Get<Vehicles::Messaging::TrailParticleChangeSignal>().Dispatch(sprites, sound);
  }
  void OnTriggerEnter(Collider& other) override {
    if (other.Object().Tag() != ConstantsPlanes::player.name) return;
    SetParticles();
    if (_collider) _collider->SetEnabled(false);
  }

 private:
  void OnCreate() override { _collider = GetComponent<Collider>(); }
  void OnEnable() override {
    if (_collider) _collider->SetEnabled(true);
  }

  std::vector<std::shared_ptr<Sprite>> sprites;
  std::shared_ptr<AudioClip> sound;
  Ref<Collider> _collider;

  ENGINE_COMPONENT(ParticleSpriteChange, Component, Fields(sprites, sound),
                   Operations(SetParticles));
};

class SoundsAndParticlesSwitcher : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    if (!_searched) {
      _searched = true;
      _audioSource = animator.GetComponent<AudioSource>();
    }
    if (!_audioSource) return;
    _audioSource->SetClip(_audio);
    _audioSource->Play();
    if (_particles) _particles->Play();
  }

 private:
  std::shared_ptr<AudioClip> _audio;
  Ref<ParticleSystem> _particles;
  Ref<AudioSource> _audioSource;
  bool _searched = false;

  ENGINE_TYPE(SoundsAndParticlesSwitcher, StateBehaviour, Fields(_audio, _particles));
};

}  // namespace Planes
