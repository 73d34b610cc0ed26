/*
 * Hands out positional sources from a list that grows on demand and is never shrunk here. A caller
 * gets a source with its place, range and volume set, and must start it itself.
 */
#include "shell/services/sound/AudioPooling.h"

namespace Common::Audio {

Ref<AudioPooling> AudioPooling::Instance() {
  if (!_instance) _instance = FindComponent<AudioPooling>();
  if (!_instance) _instance = SceneObject::Create("AudioPooling")->AddComponent<AudioPooling>();
  return _instance;
}

Ref<AudioSource> AudioPooling::SetAudioSourceProperties(Vec3 position, float maxDistance,
                                                        float volume) {
  Ref<AudioSource> source = GetAudioSourceFromPool();
  source->Object().SetPosition(position);
  source->SetMaxDistance(maxDistance);
  source->SetVolume(volume);
  return source;
}

// Takes the first source that is not playing. Nothing reserves it, so two calls without a play in
// between return the same source, and the second caller's settings replace the first's.
Ref<AudioSource> AudioPooling::GetAudioSourceFromPool() {
  for (const Ref<AudioSource>& source : _audioSources) {
    if (!source->IsPlaying()) return source;
  }
  return CreateAudioSource();
}

Ref<AudioSource> AudioPooling::CreateAudioSource() {
  Ref<AudioSource> source = SceneObject::Create("Source", Object())->AddComponent<AudioSource>();
  // Set once for the life of the source, unlike the place, range and volume, which change with
  // each use.
  source->SetRolloff(AudioRolloff::Linear);
  source->SetSpatialBlend(1);
  return _audioSources.emplace_back(source);
}

// Idle sources are faded along with the playing ones.
void AudioPooling::FadeAllAudioSources(bool mute, float duration) {
  for (const Ref<AudioSource>& source : _audioSources) {
    Tweens::To(source, &AudioSource::Volume, &AudioSource::SetVolume, mute ? 0.f : 1.f, duration);
  }
}

// Sources already in the pool count towards the initial number: with 10 asked for and 2 there, 8
// are made.
void AudioPooling::OnCreate() {
  while (std::ssize(_audioSources) < _initCountOfAudioSources) CreateAudioSource();
}

void AudioPooling::OnEnable() {
  Signals::Get<SoundSignals::FadeAllSoundsSignal>().AddListener(this,
                                                                &AudioPooling::FadeAllAudioSources);
}

void AudioPooling::OnDisable() {
  Signals::Get<SoundSignals::FadeAllSoundsSignal>().RemoveListenersOf(this);
}

}  // namespace Common::Audio
