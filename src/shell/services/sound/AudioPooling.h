#pragma once

#include "core/signals/Signals.h"
#include "engine/audio/AudioSource.h"

namespace SoundSignals {

// Fades the vehicle games' sounds out (true) or back in, over so many seconds.
struct FadeAllSoundsSignal : ASignal<bool, float> {};

}  // namespace SoundSignals

namespace Common::Audio {

// A scene's positional audio sources. It grows by one whenever all of them are playing.
class AudioPooling : public Component {
 public:
  // Found in the loaded scenes, or else made in the active one.
  static Ref<AudioPooling> Instance();

  // An idle source, placed and ready to be played.
  Ref<AudioSource> SetAudioSourceProperties(Vec3 position, float maxDistance, float volume);
  Ref<AudioSource> GetAudioSourceFromPool();
  Ref<AudioSource> CreateAudioSource();
  void FadeAllAudioSources(bool mute, float duration);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static inline Ref<AudioPooling> _instance;

  int _initCountOfAudioSources = 10;
  std::vector<Ref<AudioSource>> _audioSources;

  ENGINE_COMPONENT(AudioPooling, Component, Fields(_initCountOfAudioSources));
};

}  // namespace Common::Audio
