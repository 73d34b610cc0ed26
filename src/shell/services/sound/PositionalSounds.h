// Sounds that come from where their object is, for animations and scene events to play.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Common::Audio {

using Clips = std::vector<std::shared_ptr<AudioClip>>;

// Plays the sounds of a category, which is named by its index.
class PassiveObjectSound : public Component {
 public:
  struct AudioClipCategory {
    std::shared_ptr<AudioClip> TakeAudioClip();

    bool useRandom = false, useDelay = false;
    float volume = 1, maxDistance = 70, delay = 0;
    // For the reader of the data.
    std::string name;
    Clips audioClips;
    int counter = 0;

    ENGINE_RECORD(AudioClipCategory, Fields(useRandom, useDelay, (volume, AtLeast(0)), maxDistance,
                                            (delay, AtLeast(0)), name, audioClips, counter));
  };

  // While a delayed sound is pending, its own category is ignored and another delayed one replaces
  // it.
  void PlaySound(int categoryID);

 private:
  Task<> PlaySoundWithDelay(int categoryID);
  void Play(const std::shared_ptr<AudioClip>& clip, const AudioClipCategory& category);

  // Optional. It plays at its own volume and range.
  Ref<AudioSource> audioSource;
  std::vector<AudioClipCategory> audioClipCategories;
  Task<> _delayed;
  int _previousCategoryID = 0;

  ENGINE_COMPONENT(PassiveObjectSound, Component, Fields(audioSource, audioClipCategories),
                   Operations(PlaySound));
};

class PlayingSingleSound : public ConfigAsset {
 public:
  void PlaySingleClip(const SceneObject& transform, float volume, float maxDistance) const;

  std::shared_ptr<AudioClip> audioClip;

  ENGINE_TYPE(PlayingSingleSound, ConfigAsset, Fields(audioClip));
};

class SingleSound : public Component {
 public:
  void PlaySingleSoundInRange() {
    playingSingleSound->PlaySingleClip(Object(), _volume, _maxDistance);
  }
  void PlaySingleSoundInRangeByDefault() {
    playingSingleSound->PlaySingleClip(Object(), 1, DefaultRange);
  }

 private:
  static constexpr float DefaultRange = 40;

  float _volume = 1, _maxDistance = 70;
  std::shared_ptr<PlayingSingleSound> playingSingleSound;

  ENGINE_COMPONENT(SingleSound, Component,
                   Fields((_volume, AtLeast(0)), _maxDistance, playingSingleSound),
                   Operations(PlaySingleSoundInRange, PlaySingleSoundInRangeByDefault));
};

class SingleSoundCategory : public ConfigAsset {
 public:
  const Clips& Sounds() const { return _sounds; }
  bool UseRandom() const { return _useRandom; }
  float Volume() const { return _volume; }
  float MaxDistance() const { return _maxDistance; }
  float Delay() const { return _delay; }

 private:
  Clips _sounds;
  bool _useRandom = false;
  float _volume = 1, _maxDistance = 70, _delay = 0;

  ENGINE_TYPE(SingleSoundCategory, ConfigAsset,
              Fields(_sounds, _useRandom, (_volume, AtLeast(0)), _maxDistance,
                     (_delay, AtLeast(0))));
};

class PlayingSingleSoundCategory : public Component {
 public:
  void PlaySingleSoundInRange() { PlaySound(TakeSound(), Object(), _volume, _maxDistance); }
  // At the category's volume and range.
  void PlaySingleSoundInRangeByDefault();

  static void PlaySound(const std::shared_ptr<AudioClip>& clip, const SceneObject& transform,
                        float volume, float maxDistance);

 private:
  std::shared_ptr<AudioClip> TakeSound();

  float _volume = 1, _maxDistance = 70;
  std::shared_ptr<SingleSoundCategory> singleSoundCategory;
  int _counter = 0;

  ENGINE_COMPONENT(PlayingSingleSoundCategory, Component,
                   Fields((_volume, AtLeast(0)), _maxDistance, singleSoundCategory),
                   Operations(PlaySingleSoundInRange, PlaySingleSoundInRangeByDefault));
};

}  // namespace Common::Audio
