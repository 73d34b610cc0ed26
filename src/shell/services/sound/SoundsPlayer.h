#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Fenra::Common {

// The shared player of short effects. A missing clip plays nothing.
class SoundsPlayer : public Component {
 public:
  // The one created last. When a scene's own goes, the shell's lasting one is back.
  static inline Ref<SoundsPlayer> Instance;

  // On the source beside it.
  void PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
  // From a place in the world, on a pooled source.
  void PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume,
                        float maxDistance);
  void PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip, Vec3 position, float maxDistance) {
    PlaySoundOneShot(clip, position, 1, maxDistance);
  }

  void StopPlaying();
  void FadeAudioSource(bool mute, float duration);

  bool IsMuted = false;

 private:
  void OnCreate() override { _replaced = std::exchange(Instance, this); }
  void OnDestroy() override;
  Ref<AudioSource> Source();

  Ref<SoundsPlayer> _replaced;
  Ref<AudioSource> _audioSource;
  Tween _fadeTween;

  ENGINE_COMPONENT(SoundsPlayer, Component, Operations(StopPlaying));
};

}  // namespace Fenra::Common
