#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace VelmoCore::Utils::Sounds {

// Plays clips of its list over one another. An index outside the list plays nothing.
class SoundsPlayer : public Component {
 public:
  void PlaySound(int index) { PlaySoundWithVolume(index, _volume); }
  void PlayRandomSound() { PlaySound(Random::Range(0, static_cast<int>(_clips.size()))); }

  void PlaySoundWithVolume(int index, float volume) {
    if (_source && index >= 0 && index < std::ssize(_clips)) {
      _source->PlayOneShotAtVolume(_clips[index], volume);
    }
  }

 private:
  Ref<AudioSource> _source;
  std::vector<std::shared_ptr<AudioClip>> _clips;
  float _volume = 1;

  ENGINE_COMPONENT(SoundsPlayer, Component, Fields(_source, _clips, (_volume, AtLeast(0))),
                   Operations(PlaySound, PlayRandomSound));
};

}  // namespace VelmoCore::Utils::Sounds
