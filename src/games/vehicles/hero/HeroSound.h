// The voice of the hero who rides a vehicle: a random clip of one of its named sets, started by
// events in the hero's animations. A few sets speak only while the hero is in the state that they
// belong to, and none of those speaks without a hero. An empty set leaves the voice as it is.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Vehicles {

// The methods named for a set all end in PlayRandomSound, directly or through PlayInState. They
// share one source, so a new clip cuts off the one that is playing, whichever set it came from.
class HeroSound : public Component {
 public:
  using Clips = std::vector<std::shared_ptr<AudioClip>>;

  // Nothing remembers the last draw, so the same clip can come twice in a row.
  void PlayRandomSound(const Clips& audioClips);
  // Nothing for an index that the set does not hold.
  void PlaySound(const Clips& audioClips, int index);

  // Plays the single clip, which is separate from the set clips. If it is not set, whatever is
  // playing goes on.
  void PlaySoundClip();
  void PlaySoundClipIndex(int index) { PlaySound(clips, index); }
  // Over the voice, through the scene's shared player, when the set holds that many.
  void PlaySoundClipOneShot(int i);
  void PlayRandomSoundClip() { PlayRandomSound(clips); }
  // Stops the voice's own source only; a one-shot was handed to the shared player and is not
  // reached from here.
  void StopSound();

  void PlayRandomWow() { PlayRandomSound(wow); }
  void PlayRandomNo() { PlayRandomSound(no); }
  void PlayRandomLaught() { PlayRandomSound(laught); }
  void PlayRandomJoy() { PlayRandomSound(joy); }
  void PlayRandomStars() { PlayRandomSound(stars); }
  void PlayRandomLongJoy() { PlayRandomSound(longJoy); }
  void PlayRandomScare() { PlayRandomSound(scare); }
  void PlayRandomFear() { PlayRandomSound(fear); }
  void PlayRandomWhistle() { PlayRandomSound(whistle); }
  void PlayRandomTakeWing() { PlayRandomSound(takeWing); }
  void PlayRandomJump() { PlayRandomSound(jump); }
  void PlayRandomYawn() { PlayRandomSound(yawn); }
  void PlayRandomCheerful() { PlayRandomSound(cheerful); }
  void PlayRandomHi() { PlayRandomSound(hi); }
  void PlayRandomGlasses() { PlayRandomSound(glasses); }
  void PlayRandomOught() { PlayRandomSound(ought); }
  void PlayRandomShake() { PlayRandomSound(headshaking); }
  // The state is asked for when the event comes. If the hero is no longer in it, the call is
  // dropped, not kept for later.
  void PlayRandomBoring() { PlayInState(boring, BoringState); }
  void PlayRandomSad() { PlayRandomSound(sad); }
  void PlayRandomUnderwater() { PlayInState(underwater, UnderwaterState); }
  void PlayRandomOpenMouth() { PlayInState(openMouth, OpenMouthState); }
  void PlayRandomEating() { PlayRandomSound(eating); }
  void ColoringPlayRandomWow() { PlayRandomSound(coloringWow); }
  void ColoringPlayRandomLike() { PlayRandomSound(like); }
  void ColoringPlayRandomGlad1() { PlayRandomSound(glad1); }
  void ColoringPlayRandomGlad2() { PlayRandomSound(glad2); }
  void ColoringPlayRandomDontLike() { PlayRandomSound(dontLike); }
  // The state's name comes from the hero and not from a constant below, so it can differ from hero
  // to hero.
  void ColoringPlayRandomFollowing();
  // Draws from the same set as PlayRandomYawn, so a change to yawn is heard in both.
  void ColoringPlayRandomYawn() { PlayRandomSound(yawn); }
  void ColoringPlayRandomCough() { PlayRandomSound(cough); }
  void ColoringPlayRandomSneeze() { PlayRandomSound(sneeze); }
  // Has its own set and asks for no state, unlike PlayRandomBoring.
  void ColoringPlayRandomBoring() { PlayRandomSound(coloringBoring); }

  // Refers to the member itself, so the reference must not outlive the component. It can be null
  // before OnCreate has run.
  const Ref<AudioSource>& Source() const { return _source; }

 private:
  void OnCreate() override;
  // Tests the state only at the start: a clip that has begun is not stopped here when the hero
  // moves on.
  void PlayInState(const Clips& audioClips, std::string_view state);

  // Handed unchanged to IVehicleHero::IsInState. These are the hero's state names, not names of
  // sets, so renaming a set leaves them as they are.
  static constexpr std::string_view BoringState = "BoringEnter",
                                    UnderwaterState = "UnderWaterStart",
                                    OpenMouthState = "OpenMouth";

  Ref<AudioSource> _source;
  std::shared_ptr<AudioClip> clip;
  // Order matters in clips alone, which is also reached by index: swapping its first two entries
  // changes what PlaySoundClipIndex(0) plays. The other sets are only drawn from at random.
  Clips clips, wow, no, laught, joy, stars, longJoy, scare, fear, whistle, takeWing, jump, yawn,
      cheerful, hi, glasses, ought, headshaking, boring, sad, underwater, openMouth, eating,
      coloringWow, like, glad1, glad2, dontLike, following, cough, sneeze, coloringBoring;

  // Operations holds the public void methods that take nothing or an int; the two that take a set
  // of clips are left out.
  ENGINE_COMPONENT(
      HeroSound, Component,
      Fields(_source, clip, clips, wow, no, laught, joy, stars, longJoy, scare, fear, whistle,
             takeWing, jump, yawn, cheerful, hi, glasses, ought, headshaking, boring, sad,
             underwater, openMouth, eating, coloringWow, like, glad1, glad2, dontLike, following,
             cough, sneeze, coloringBoring),
      Operations(PlaySoundClip, PlaySoundClipIndex, PlaySoundClipOneShot, PlayRandomSoundClip,
                 StopSound, PlayRandomWow, PlayRandomNo, PlayRandomLaught, PlayRandomJoy,
                 PlayRandomStars, PlayRandomLongJoy, PlayRandomScare, PlayRandomFear,
                 PlayRandomWhistle, PlayRandomTakeWing, PlayRandomJump, PlayRandomYawn,
                 PlayRandomCheerful, PlayRandomHi, PlayRandomGlasses, PlayRandomOught,
                 PlayRandomShake, PlayRandomBoring, PlayRandomSad, PlayRandomUnderwater,
                 PlayRandomOpenMouth, PlayRandomEating, ColoringPlayRandomWow,
                 ColoringPlayRandomLike, ColoringPlayRandomGlad1, ColoringPlayRandomGlad2,
                 ColoringPlayRandomDontLike, ColoringPlayRandomFollowing, ColoringPlayRandomYawn,
                 ColoringPlayRandomCough, ColoringPlayRandomSneeze, ColoringPlayRandomBoring));
};

}  // namespace Vehicles
