// The clips of one object of a vehicle game, which scene events and animations play through the
// scene's shared `SoundsPlayer`, from a pooled source at the object's place, or on a source of the
// object's own. Whatever is missing (player, clip, index) plays nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Vehicles {

class Sound : public Component {
 public:
  void PlaySound();
  void PlaySoundClip(int i);
  void PlaySoundClip2(int id, float volume);
  // Any of `clips`, or `clip` when there are none.
  void PlayRandomSound();
  // The same, at this volume.
  void PlayRandomSoundAtVolume(float volume);
  // Any with an index from `startIndex` up to, not with, `endIndex`.
  void PlayRandomSoundBetween(int startIndex, int endIndex);
  void PlaySingleClipUsingAudioPooling();
  void PlayRandomClipUsingAudioPooling();
  void PlayOneClipUsingAudioPoolingByIndex(int index);
  // These two need the object's own source; a wrong index or a missing source is logged.
  void PlaySoundByOwnAudioSourceById(int id);
  void PlaySoundOneShotUsingOwnAudioSource(const std::shared_ptr<AudioClip>& clip);
  // Back in, it returns to the volume it was made with, not the last faded one.
  void FadeOwnAudioSource(bool mute, float duration);
  void StopSoundClip();

 private:
  void OnCreate() override { _initialVolume = _volume; }
  void PlayPooled(const std::shared_ptr<AudioClip>& sound);

  std::shared_ptr<AudioClip> clip;
  std::vector<std::shared_ptr<AudioClip>> clips;
  float _volume = 1, _maxDistance = 70;
  Ref<AudioSource> _audioSource;
  float _initialVolume = 1;
  Tween _fadeTween;

  ENGINE_COMPONENT(Sound, Component,
                   Fields(clip, clips, (_volume, AtLeast(0)), (_maxDistance, AtLeast(0)),
                          _audioSource),
                   Operations(PlaySound, PlaySoundClip, PlayRandomSound,
                              PlaySingleClipUsingAudioPooling, PlayRandomClipUsingAudioPooling,
                              PlayOneClipUsingAudioPoolingByIndex, PlaySoundByOwnAudioSourceById,
                              StopSoundClip));
};

}  // namespace Vehicles
