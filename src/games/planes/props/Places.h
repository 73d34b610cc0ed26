// Small places that answer the plane or the child's fingers: ice blocks that sink in the sea, an
// ice-cream splash, a hamster that dances while the plane is near beside its ketchup, plants that
// grow under a rain cloud dragged over them, cats and a character with tunes of their own.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/pointers/PointerEvent.h"
#include "games/planes/props/Reactions.h"
#include "games/vehicles/sounds/MusicPlayer.h"
#include "shell/services/eyes/FollowingEyes.h"
#include "shell/services/sound/PositionalSounds.h"

namespace Planes::IceFortress {

// The sea's collider.
extern const DeclaredTag tagWater;

// One block of ice. It listens to two things while switched on: the landing event, after which the
// plane may pass through it, and its own trigger contact with the water, which makes it sink.
class IceFortressPart : public Component, public TriggerHandler {
 public:
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void Landed();

  std::shared_ptr<Common::Audio::SingleSoundCategory> soundHittingWater;
  // How far down the block goes, and below it the seconds that takes; the duration is held to at
  // least 0.1.
  float _immersionDistance = 10;
  float _immersionDuration = 5;
  Ref<Body> _rigid;
  Ref<Collider> _iceCollider;
  Ref<ParticleSystem> _particleSystem;
  // The sinking, and the short burst of particles. Both are kept so that OnDisable can end them
  // before they act on a part that is switched off.
  Tween _immersion, _burst;

  ENGINE_COMPONENT(IceFortressPart, Component,
                   Fields(soundHittingWater, _immersionDistance,
                          (_immersionDuration, AtLeast(0.1))));
};

}  // namespace Planes::IceFortress

namespace Planes::IceCream {

// Has no trigger of its own: the splash is played by whatever is wired to its operation.
class IceCreamSplash : public Component {
 public:
  void PlaySplashParticles();

 private:
  Ref<ParticleSystem> splashRight, splashLeft;

  ENGINE_COMPONENT(IceCreamSplash, Component, Fields(splashRight, splashLeft),
                   Operations(PlaySplashParticles));
};

}  // namespace Planes::IceCream

namespace Planes::HamsterKetchup {

using ObjectAndHeroReaction::HeroTriggerAndTouchDetector;
using ObjectAndHeroReaction::PlayingHeroAnimationByTrigger;

// Dances with sound from the moment the plane arrives until it leaves. Both switches are also
// operations, so a scene can work the sound or the dance alone.
class HamsterMexico : public PlayingHeroAnimationByTrigger {
 public:
  void SwitchSound(bool on);
  void SwitchAnimation(bool danceOn);

 private:
  void OnCreate() override;
  void ProcessTriggerEnterEvent() override;
  void ProcessTriggerExitEvent() override;

  std::shared_ptr<AudioClip> _soundDance;
  // Seconds for a fade in either direction; 0 is allowed.
  float _volumeDuration = 1.2f;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _hamsterAnimator;
  // The one running fade. SwitchSound kills it first, so a quick exit after an entry turns the
  // volume round from wherever it had got to.
  Tween _fade;

  ENGINE_COMPONENT(HamsterMexico, PlayingHeroAnimationByTrigger,
                   Fields(_soundDance, (_volumeDuration, AtLeast(0))),
                   Operations(SwitchSound, SwitchAnimation));
};

// A tap and a touch of the plane have the same result, and share one pause of `delayTouching`
// seconds.
class Ketchup : public HeroTriggerAndTouchDetector {
 private:
  void ProcessTouchStart() override { Squirt(); }
  void ProcessTriggerEvent() override { Squirt(); }
  void Squirt();

  // Wired in the scene, unlike the hamster's own animator, because it may sit on another object.
  Ref<Animator> _hamsterAnimator;
  Ref<ParticleSystem> _ketchupParticle;

  ENGINE_COMPONENT(Ketchup, HeroTriggerAndTouchDetector,
                   Fields(_hamsterAnimator, _ketchupParticle));
};

}  // namespace Planes::HamsterKetchup

namespace Planes::GrowingPlants {

// Moves nothing itself: the two operations mark the beginning and end of a drag, and rain falls
// between them.
class CloudDrag : public Component {
 public:
  void StartDrag() { SetRaining(true); }
  void EndDrag() { SetRaining(false); }

 private:
  void OnCreate() override;
  void SetRaining(bool on);

  // The collider that plants feel. Its object has to be named as Growing::GrowthArea says, or they
  // won't respond to it.
  Ref<Collider> _growthArea;
  Ref<ParticleSystem> _rain;

  ENGINE_COMPONENT(CloudDrag, Component, Fields(_growthArea, _rain),
                   Operations(StartDrag, EndDrag));
};

// Grows while it stays inside the growth area, keeps its size when the area goes, and starts again
// from nothing when pressed.
class Growing : public Component, public TriggerHandler, public PointerDownHandler {
 public:
  static constexpr float MaxGrowth = 1;
  static constexpr std::string_view GrowthArea = "GrowthArea";
  // The animator's float parameter, fed with a value from 0 to MaxGrowth; the animator turns it
  // into the plant's look.
  static constexpr std::string_view GrowthParameter = "growth";

  void ResetGrowth();
  float CurrentGrowth() const { return _currentGrowth; }

 private:
  void OnCreate() override { _plantAnimator = GetComponent<Animator>(); }
  // By now OnCreate has found the animator, so the reset reaches the picture as well as the
  // number.
  void OnFirstFrame() override { ResetGrowth(); }
  void OnTriggerStay(Collider& other) override;
  // At the press: the plant goes on with the world under a still finger, so a release would
  // seldom find it again.
  void OnPointerDown(PointerEvent& event) override;

  Ref<Animator> _plantAnimator;
  // Share of the missing growth gained per second. At 0.25 a plant reaches about 0.63 after four
  // seconds of rain, not 1.
  float _growthSpeed = 0.25f;
  float _currentGrowth = 0;
  // Animator state to jump to at a reset; when empty, only the growth parameter goes back to 0.
  std::string _resetState;

  ENGINE_COMPONENT(Growing, Component, Fields((_growthSpeed, AtLeast(0)), _resetState));
};

}  // namespace Planes::GrowingPlants

namespace Planes::CheshireCat {

// Takes over the music while the plane is inside its trigger. It checks the player's tag itself,
// as it doesn't derive from the detectors in Reactions.
class CheshireCatMusic : public Component, public TriggerHandler {
 private:
  void OnCreate() override { _customMusic = GetComponent<Vehicles::Audio::ExternalMusic>(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Vehicles::Audio::ExternalMusic> _customMusic;

  ENGINE_COMPONENT(CheshireCatMusic, Component);
};

}  // namespace Planes::CheshireCat

namespace Planes::CatSleep {

// Its eyes component is enabled on the plane's arrival, along with the hero's reaction, and
// disabled on its departure.
class CatSleep : public ObjectAndHeroReaction::PlayingHeroAnimationByTrigger {
 private:
  void OnCreate() override;
  void ProcessTriggerEnterEvent() override;
  void ProcessTriggerExitEvent() override;

  Ref<Common::EyesStaring::EyesStaring> _catEyes;

  ENGINE_COMPONENT(CatSleep, PlayingHeroAnimationByTrigger);
};

}  // namespace Planes::CatSleep

namespace Planes::Alladin {

// On arrival the hero reacts and the tune starts; on departure the object gets its idle trigger
// and the music is handed back.
class Alladin : public ObjectAndHeroReaction::PlayingHeroAndObjectAnimationByTrigger {
 private:
  void OnCreate() override;
  void ProcessTriggerEnterEvent() override;
  void ProcessTriggerExitEvent() override;

  // Must match a trigger in the object's animator.
  std::string _idleTriggerAnimation = "Idle";
  Ref<Vehicles::Audio::ExternalMusic> _externalMusic;

  ENGINE_COMPONENT(Alladin, PlayingHeroAndObjectAnimationByTrigger, Fields(_idleTriggerAnimation));
};

}  // namespace Planes::Alladin
