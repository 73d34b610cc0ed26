#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

namespace Jumblo {

// Gives each firework below it a bang as it bursts. The nth sound source goes with the nth system.
class FinalFireworkSound : public Component {
  void OnCreate() override {
    _fireWorksAudio = Object().GetComponentsInChildren<AudioSource>();
    _fireWorks = Object().GetComponentsInChildren<ParticleSystem>();
  }

  void OnEnable() override {
    for (size_t i = 0; i < _fireWorksAudio.size(); ++i) {
      StartRoutine(Bang(_fireWorksAudio[i], _fireWorks.at(i)->delay));
    }
  }

  Task<> Bang(Ref<AudioSource> source, float delay) {
    std::shared_ptr<AudioClip> clip = Random::Pick(_explosionSounds);
    co_await Seconds(delay);
    source->SetClip(clip);
    source->SetVolume(Random::Range(QuietestBang, 1.f));
    source->Play();
  }

  static constexpr float QuietestBang = 0.6f;

  std::vector<std::shared_ptr<AudioClip>> _explosionSounds;
  std::vector<Ref<AudioSource>> _fireWorksAudio;
  std::vector<Ref<ParticleSystem>> _fireWorks;

  ENGINE_COMPONENT(FinalFireworkSound, Component, Fields(_explosionSounds));
};

}  // namespace Jumblo
