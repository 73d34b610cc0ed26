// The mud's splash voice, shared by every pool of a scene: each splash a little louder or softer,
// higher or lower, and never two closer together than `delay`. The first one made in a scene is
// the one the pools play through; should it go (its piece left out of the race), the next one made
// speaks for them.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Cars {

using namespace engine;

class SoundMudWater : public Component {
 public:
  static Ref<SoundMudWater> instance;

  void PlaySplash(const std::shared_ptr<AudioClip>& clip);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  float _minVol = 0, _maxVol = 0.5f, _minPitch = 0.8f, _maxPitch = 1.2f, _delay = 0.2f;
  double _lastPlay = -1;
  Ref<AudioSource> _source;
  // Every voice there is, in the order they were made.
  static std::vector<Ref<SoundMudWater>> _voices;

  ENGINE_COMPONENT(SoundMudWater, Component, Fields(_minVol, _maxVol, _minPitch, _maxPitch, _delay),
                   Operations(PlaySplash));
};

}  // namespace Cars
