// The stars of a won level or a new record: one after another each plays its "Appearance" with its
// own clip, over a final flourish; hidden, they all rest at "Idle".
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "games/shapes/engine/Audio.h"
#include "games/shapes/engine/Resettable.h"

namespace Shapes {

class StarsView : public ResettableComponent {
 public:
  void ShowStars();
  // Stops the stars on their way and puts them all at rest.
  void HideStars();
  // For views made by code.
  void SetStars(std::vector<Ref<Animator>> stars, std::vector<std::shared_ptr<AudioClip>> clips,
                std::shared_ptr<AudioClip> finalSound) {
    _starAnimators = std::move(stars);
    _starAudioClips = std::move(clips);
    _finalSound = std::move(finalSound);
  }
  // None past the end of the clips.
  std::shared_ptr<AudioClip> GetAudioClip(int index) const;

 protected:
  void OnExpose() override;
  void OnDispose() override;

 private:
  void OnFrame() override { Advance(Time::Delta()); }
  void Advance(float seconds);
  void ShowStar(int index);

  std::vector<Ref<Animator>> _starAnimators;
  // Seconds of game time from one star to the next.
  float _period = 0.5f;
  std::vector<std::shared_ptr<AudioClip>> _starAudioClips;
  std::shared_ptr<AudioClip> _finalSound;
  Ref<AudioManager> _audioManager;
  // The next star to show and the time until it does; none while no stars are coming.
  int _nextStar = -1;
  float _untilNext = 0;

  ENGINE_COMPONENT(StarsView, ResettableComponent,
                   Fields(_starAnimators, _period, _starAudioClips, _finalSound),
                   Operations(ShowStars, HideStars));
};

}  // namespace Shapes
