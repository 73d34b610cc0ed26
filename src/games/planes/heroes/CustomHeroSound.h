// The planes hero's voice: a random recording of the reaction that its animations and the scene
// ask for, at the hero's place. Its following lines speak only as the hero starts to follow.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace Planes {

enum class HeroReaction {
  Boring,
  Eat,
  Hold,
  EndHold,
  Stun,
  FrontHappy,
  Clash,
  FliesDown,
  Sneezes,
  PlaneTurns,
  ColoringWow,
  ColoringLike,
  ColoringGlad1,
  ColoringGlad2,
  ColoringDontLike,
  ColoringFollowing,
  ColoringCough,
  ColoringSneeze,
  ColoringHello,
  Happy,
  Blushed,
  No,
  Wow,
  Wow2,
  TurnPlane,
  TurnPlane2,
  Lick,
};

// Marks the object that a touch picks the hero by.
class SelectAHeroOnTouch : public Component {
  ENGINE_COMPONENT(SelectAHeroOnTouch, Component);
};

class CustomHeroSound : public Component {
 public:
  using Clips = std::vector<std::shared_ptr<AudioClip>>;
  static constexpr float HearingDistance = 40;

  void PlayRandomAnimation(HeroReaction heroReaction);
  // The recordings of a reaction; none for a value outside the list.
  const Clips* ClipsOf(HeroReaction heroReaction) const;

  Clips boring, blushed, eat, lick, hold, endHold, stun, frontHappy, happy, clash, fliesDown,
      sneezes, planeTurns, no, wow, wow2, turnPlane, turnPlane2, coloringWow, like, glad1, glad2,
      dontLike, following, cough, sneeze, hello;

 private:
  ENGINE_COMPONENT(CustomHeroSound, Component,
                   Fields(boring, blushed, eat, lick, hold, endHold, stun, frontHappy, happy, clash,
                          fliesDown, sneezes, planeTurns, no, wow, wow2, turnPlane, turnPlane2,
                          coloringWow, like, glad1, glad2, dontLike, following, cough, sneeze,
                          hello),
                   Operations(PlayRandomAnimation));
};

}  // namespace Planes
