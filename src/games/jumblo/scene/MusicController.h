#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Jumblo {

// Base of the sound controllers that fade from one tune to the next.
class MusicController : public Component {
 public:
  // Cuts what is playing, and fades this in.
  void ChangeMusic(std::shared_ptr<AudioClip> clip);

 protected:
  explicit MusicController(float volume = 1) : _volume(volume) {}

  // Fades out what is playing, if anything, and then this in.
  void FadeOverTo(std::shared_ptr<AudioClip> clip);

  static constexpr float SoundFadeDuration = 0.3f;

  Ref<AudioSource> music;

 private:
  Tween FadeTo(float volume);

  float _volume;
  Tween _fade;

  ENGINE_COMPONENT(MusicController, Component, Fields(music), Operations(ChangeMusic));
};

}  // namespace Jumblo
