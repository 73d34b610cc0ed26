// Sounds of the objects of the planes world: `PlanesSound` plays its clips on its own source, and
// a `Parameters` record is one sound situation of an object (a hit, an entry, an idle sound),
// played through the vehicle games' `Sound` at a volume that may fall with the distance.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "games/vehicles/sounds/Sound.h"

namespace Planes {

class PlanesSound : public Component {
 public:
  void PlaySound();
  void PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip) { PlaySoundOneShot(clip, 1); }
  void PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip, float volume);
  // Nothing for an index outside the list or a missing clip.
  void PlaySoundClip(int i);
  void PlaySoundClip2(int id, float volume);
  void PlayRandomSound();

  std::shared_ptr<AudioClip> clip;
  std::vector<std::shared_ptr<AudioClip>> clips;

 private:
  void OnFirstFrame() override { _audioSource = GetComponent<AudioSource>(); }
  std::shared_ptr<AudioClip> ClipAt(int i) const;

  Ref<AudioSource> _audioSource;

  ENGINE_COMPONENT(PlanesSound, Component, Fields(clip, clips),
                   Operations(PlaySound, PlaySoundClip, PlayRandomSound));
};

struct Parameters {
  Ref<Vehicles::Sound> _sound;
  bool thisEnabled = true;
  bool volumeOverDistance = false;
  bool randomSound = false;
  int minIndex = 0, maxIndex = 0;
  // Read by the callers: the cap of the distance volume, and the spacing of repeated sounds.
  float maxVolume = 1;
  float soundDelay = 1;
  float currentVolume = 1;
  int currentIndex = 0;

  void PlaySound(const Ref<Vehicles::Sound>& soundScript, float volume);
  // Both ends included.
  int GetRandomIndex() const;
  void PlaySoundClip();

  ENGINE_RECORD(Parameters, Fields(thisEnabled, volumeOverDistance, randomSound, minIndex, maxIndex,
                                   (maxVolume, Between(0, 1)), (soundDelay, AtLeast(0)),
                                   (currentVolume, Between(0, 1)), currentIndex));
};

}  // namespace Planes
