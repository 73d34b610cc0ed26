// The fishing island's hero: the figure of the chosen boat's garage holds the rod, and the catch
// plays on its animator ("Try", "Sad", "Swing", "Caught", "Fun" and the integer "Random").
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "games/boats/activities/heroes/MiniGameHero.h"

namespace Boats {

// On each hero figure: where it holds the rod.
class FishingRodPosition : public Component {
 public:
  Ref<SceneObject> rodPosition;

 private:
  ENGINE_COMPONENT(FishingRodPosition, Component, Fields(rodPosition));
};

class FishingHero : public MiniGameHero {
 public:
  void SetIntegerAnimation(std::string parameterName, int value);
  void SetTriggerAnimation(std::string triggerName);
  void RebindAnimator();

  // Made at once when it is still missing, as the rod may ask before the hero's first frame.
  Ref<FishingRodPosition> RodPosition();

 private:
  void OnFirstFrame() override;

  Ref<FishingRodPosition> fishingRodPosition;

  ENGINE_COMPONENT(FishingHero, MiniGameHero, Fields(),
                   Operations(SetTriggerAnimation, RebindAnimator));
};

// The hero's voice at the pond, called by its animations.
class FishingHeroSound : public Component {
 public:
  void PlayRandomHappy() { PlayRandom(happy); }
  void PlayRandomSad() { PlayRandom(sad); }
  void PlayRandomTrying() { PlayRandom(trying); }
  void PlayRandomCaught() { PlayRandom(caughtAndPulling); }

 private:
  using Clips = std::vector<std::shared_ptr<AudioClip>>;
  void PlayRandom(const Clips& clips);

  Ref<AudioSource> _source;
  Clips happy, sad, trying, caughtAndPulling;

  ENGINE_COMPONENT(FishingHeroSound, Component,
                   Fields(_source, happy, sad, trying, caughtAndPulling),
                   Operations(PlayRandomHappy, PlayRandomSad, PlayRandomTrying, PlayRandomCaught));
};

}  // namespace Boats
