/*
 * Turns a hero reaction into one recording played at the hero's position. A state of the animator,
 * on entry, finds the voice on the animator's object and passes it its reaction;
 * `PlayRandomAnimation` then gets the list from `ClipsOf` and hands one clip to the sounds player.
 * When a link in this chain is absent, the hero stays silent.
 */
#include "games/planes/heroes/CustomHeroSound.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Planes {

// Gives a pointer to the member list itself, not a copy, so it holds as long as this component.
// Names need care here: `Sneezes` and `ColoringSneeze` have separate lists, `sneezes` and
// `sneeze`.
const CustomHeroSound::Clips* CustomHeroSound::ClipsOf(HeroReaction heroReaction) const {
  switch (heroReaction) {
    case HeroReaction::Boring:
      return &boring;
    case HeroReaction::Eat:
      return &eat;
    case HeroReaction::Hold:
      return &hold;
    case HeroReaction::EndHold:
      return &endHold;
    case HeroReaction::Stun:
      return &stun;
    case HeroReaction::FrontHappy:
      return &frontHappy;
    case HeroReaction::Clash:
      return &clash;
    case HeroReaction::FliesDown:
      return &fliesDown;
    case HeroReaction::Sneezes:
      return &sneezes;
    case HeroReaction::PlaneTurns:
      return &planeTurns;
    case HeroReaction::ColoringWow:
      return &coloringWow;
    case HeroReaction::ColoringLike:
      return &like;
    case HeroReaction::ColoringGlad1:
      return &glad1;
    case HeroReaction::ColoringGlad2:
      return &glad2;
    case HeroReaction::ColoringDontLike:
      return &dontLike;
    case HeroReaction::ColoringFollowing:
      return &following;
    case HeroReaction::ColoringCough:
      return &cough;
    case HeroReaction::ColoringSneeze:
      return &sneeze;
    case HeroReaction::ColoringHello:
      return &hello;
    case HeroReaction::Happy:
      return &happy;
    case HeroReaction::Blushed:
      return &blushed;
    case HeroReaction::No:
      return &no;
    case HeroReaction::Wow:
      return &wow;
    case HeroReaction::Wow2:
      return &wow2;
    case HeroReaction::TurnPlane:
      return &turnPlane;
    case HeroReaction::TurnPlane2:
      return &turnPlane2;
    case HeroReaction::Lick:
      return &lick;
  }
  return nullptr;
}

void CustomHeroSound::PlayRandomAnimation(HeroReaction heroReaction) {
  const Clips* clips = ClipsOf(heroReaction);
  if (!clips) return;
  // The following lines belong to the moment the hero starts to follow.
  if (heroReaction == HeroReaction::ColoringFollowing) {
    Ref<HeroPlanes> hero = HeroPlanes::instance;
    // Without a hero there is no state to ask, so the line is dropped as well.
    if (!hero || !hero->IsInState(hero->FollowingEnterState())) return;
  }
  // Must come before the pick, since an empty list has no valid index.
  if (clips->empty()) return;
  // The upper bound must stay excluded: three recordings give index 0, 1 or 2.
  const std::shared_ptr<AudioClip>& clip =
      (*clips)[Random::Range(0, static_cast<int>(clips->size()))];
  Ref<Fenra::Common::SoundsPlayer> sounds = Fenra::Common::SoundsPlayer::Instance;
  // A list may hold an empty slot; picking it plays nothing, and no other clip is tried.
  if (clip && sounds) sounds->PlaySoundOneShot(clip, Object().Position(), HearingDistance);
}

// A state of the hero's machine that speaks as it begins: one recording of its reaction, from the
// hero's voice on the animator's object.
class HeroReactionSound : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    if (Ref<CustomHeroSound> voice = animator.Object().GetComponent<CustomHeroSound>()) {
      voice->PlayRandomAnimation(reaction);
    }
  }

 private:
  // Set separately for each state that carries this behaviour; a state that leaves it alone speaks
  // as `Happy`.
  HeroReaction reaction = HeroReaction::Happy;
  ENGINE_TYPE(HeroReactionSound, StateBehaviour, Fields(reaction));
};

}  // namespace Planes
