/*
 * Gives the pond access to the hero figure's rod position and animator, and plays voice clips
 * picked at random. Animator parameters are set only where the figure's animator has them, so a
 * figure lacking one ignores the call.
 */
#include "games/boats/activities/fishing/FishingHero.h"

namespace Boats {

void FishingHero::OnFirstFrame() { RodPosition(); }

Ref<FishingRodPosition> FishingHero::RodPosition() {
  // The search repeats on each call until it succeeds, and then the result is kept.
  if (!fishingRodPosition) {
    Initialize();
    if (HeroObject())
      fishingRodPosition = HeroObject()->GetComponentInChildren<FishingRodPosition>(Search::All);
  }
  return fishingRodPosition;
}

void FishingHero::SetIntegerAnimation(std::string parameterName, int value) {
  if (HeroAnimator() && HeroAnimator()->HasParameter(parameterName))
    HeroAnimator()->SetInt(parameterName, value);
}

void FishingHero::SetTriggerAnimation(std::string triggerName) {
  if (HeroAnimator() && HeroAnimator()->HasParameter(triggerName))
    HeroAnimator()->SetTrigger(triggerName);
}

void FishingHero::RebindAnimator() {
  if (HeroAnimator()) HeroAnimator()->Rebind();
}

void FishingHeroSound::PlayRandom(const Clips& clips) {
  if (clips.empty() || !_source) return;
  _source->Stop();
  // Relies on the upper bound being excluded: three clips give index 0, 1 or 2.
  _source->SetClip(clips[Random::Range(0, static_cast<int>(clips.size()))]);
  _source->Play();
}

}  // namespace Boats
