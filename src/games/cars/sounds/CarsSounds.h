// The cars game's sounds: the scene's shared player with its tap sound, and the small pieces that
// answer the car: a trigger it drives into, a bump, a road it drives on, a bridge it crosses, a
// tree or a button a finger taps. "The car" is whatever is tagged "Car".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contacts.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine

namespace Cars {

using namespace engine;

// The shared player of a cars scene, which also has the plain tap of the scene's buttons.
class SoundsPlayer : public Fenra::Common::SoundsPlayer {
 public:
  void DefaultTapSound();

 private:
  std::shared_ptr<AudioClip> _tapSound;

  ENGINE_COMPONENT(SoundsPlayer, Fenra::Common::SoundsPlayer, Fields(_tapSound),
                   Operations(DefaultTapSound));
};

// Clips played through the shared player at a volume of their own.
class SoundWithVolume : public Component {
 public:
  void PlaySoundClip(int i);
  // Any of them, at full volume.
  void PlayRandomSoundClip();

 private:
  std::vector<std::shared_ptr<AudioClip>> clips;
  float volume = 1;

  ENGINE_COMPONENT(SoundWithVolume, Component, Fields(clips, (volume, Between(0, 1))),
                   Operations(PlaySoundClip, PlayRandomSoundClip));
};

// The driver cheers when the car comes in tilted by about 23 degrees or more: the object's
// `Vehicles.Sound` plays its first or second clip.
class HeroJoySound : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;

  static constexpr float Tilt = 0.2f;

  ENGINE_COMPONENT(HeroJoySound, Component);
};

// The object's `Vehicles.Sound` plays as the car comes in.
class SoundOnCollider : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;

  ENGINE_COMPONENT(SoundOnCollider, Component);
};

// The object's own source plays as the car comes in.
class SoundOnTrigger : public Component, public TriggerHandler {
 private:
  void OnCreate() override { _source = Object().GetComponent<AudioSource>(); }
  void OnTriggerEnter(Collider& other) override;

  Ref<AudioSource> _source;

  ENGINE_COMPONENT(SoundOnTrigger, Component);
};

// The object's own source plays, a little higher or lower each time, when the car or a wheel bumps
// into it.
class SoundOnCollision : public Component, public CollisionHandler {
 private:
  void OnCreate() override { _source = Object().GetComponent<AudioSource>(); }
  void OnCollisionEnter(const Collision& collision) override;

  float pitchLow = 1, pitchTop = 1;
  Ref<AudioSource> _source;

  ENGINE_COMPONENT(SoundOnCollision, Component, Fields(pitchLow, pitchTop));
};

// A loop that swells while the car is in its trigger and fades out, then falls silent, once it has
// left.
class SoundLoopInTrigger : public Component, public TriggerHandler {
 public:
  bool Rising() const { return _rising; }

 private:
  void OnCreate() override { _source = Object().GetComponent<AudioSource>(); }
  void OnFirstFrame() override;
  void OnDestroy() override { _volumeTween.Kill(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void FadedOut();

  std::string targetObjectTag = "Car";
  float transitionDuration = 1, _maxVolume = 1, _minVolume = 0;
  Ref<AudioSource> _source;
  Tween _volumeTween;
  bool _rising = false;

  ENGINE_COMPONENT(SoundLoopInTrigger, Component,
                   Fields(targetObjectTag, (transitionDuration, AtLeast(0)),
                          (_maxVolume, Between(0, 1)), (_minVolume, Between(0, 1))));
};

// On a wheel, in the town: the tyres hum louder while the wheel is on the road and the car goes
// fast, and die away otherwise. The kept car is made before it reaches the town, so the hum starts
// as the town loads, and goes with any other scene.
class SoundOnRoad : public Component {
 public:
  const Ref<AudioSource>& Source() const { return _source; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { SceneChanged(); }
  void OnLateFrame() override;
  void SceneChanged();

  static constexpr float HumSpeed = 10;

  std::shared_ptr<AudioClip> _clip;
  Ref<AudioSource> _source;

  ENGINE_COMPONENT(SoundOnRoad, Component, Fields(_clip));
};

// A bridge: birds fly up as the car drives on, and each column it passes fast thumps.
class BridgeSounds : public Component, public TriggerHandler {
 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  std::shared_ptr<AudioClip> birds, columnPass;
  float birdsVol = 0.7f, columnsVol = 0.8f, minCarSpeed = 25, delay = 0.25f;
  Ref<AudioSource> _birdsSource, _columnSource;
  Ref<engine::Body> _carBody;
  double _lastColumn = -1e9;

  ENGINE_COMPONENT(BridgeSounds, Component,
                   Fields(birds, columnPass, (birdsVol, Between(0, 1)), (columnsVol, Between(0, 1)),
                          minCarSpeed, (delay, AtLeast(0))));
};

// A pop through the shared player for each frame in which particles have died.
class ParticlesPlaySoundOnDie : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  std::shared_ptr<AudioClip> clip;
  Ref<engine::ParticleSystem> _particles;
  int _count = 1;
  bool _counted = false;

  ENGINE_COMPONENT(ParticlesPlaySoundOnDie, Component, Fields(clip));
};

// A tree with an owl: a tap hoots now and then, never over itself.
class OwlTreeSound : public Component {
 public:
  // Every other time, as it falls.
  void PlaySound();
  void PlayRandomSoundClip();

 private:
  void OnFirstFrame() override { _source = Object().GetComponent<AudioSource>(); }

  std::shared_ptr<AudioClip> clip;
  std::vector<std::shared_ptr<AudioClip>> clips;
  float volume = 1;
  Ref<AudioSource> _source;

  ENGINE_COMPONENT(OwlTreeSound, Component, Fields(clip, clips, (volume, Between(0, 1))),
                   Operations(PlaySound, PlayRandomSoundClip));
};

// The penguin's voice, silent until the penguin first calls `EnableSound`.
class PenguinSounds : public Component {
 public:
  void EnableSound();
  void PlaySoundClip(int i);

 private:
  void OnCreate() override;

  static constexpr float MaxDistance = 50;

  std::vector<std::shared_ptr<AudioClip>> clips;
  Ref<AudioSource> _source;
  bool _soundEnabled = false;

  ENGINE_COMPONENT(PenguinSounds, Component, Fields(clips), Operations(EnableSound, PlaySoundClip));
};

// Turns the object's own source down while something else should be heard, and back up.
class VolumeDown : public Component {
 public:
  void ChangeVolume();
  void ResetVolume();

 private:
  void OnFirstFrame() override { _source = Object().GetComponent<AudioSource>(); }

  Ref<AudioSource> _source;

  ENGINE_COMPONENT(VolumeDown, Component, Operations(ChangeVolume, ResetVolume));
};

// Plays with its particles: once the system has played `startSoundTime` seconds, or, with a count
// to reach, each time the particles reach it (the count then grows by `particlesCountForNextStep`
// for the next one). A looping system is played once at a time, each round anew with its sound.
class ParticlesSound : public Component {
 public:
  bool Played() const { return _played; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void PlayAny();

  std::vector<std::shared_ptr<AudioClip>> audioClip;
  float volume = 1, startSoundTime = 0.1f;
  int particlesNeedForPlaySound = 0, particlesCountForNextStep = 0;
  int curParticlesCountForSound = 0;
  Ref<engine::ParticleSystem> _particles;
  Ref<AudioSource> _source;
  bool _wasLooping = false, _played = false;

  ENGINE_COMPONENT(ParticlesSound, Component,
                   Fields(audioClip, (volume, Between(0, 1)), (startSoundTime, AtLeast(0)),
                          particlesNeedForPlaySound, particlesCountForNextStep));
};

// The clips of one kind of sound.
struct SoundData {
  std::vector<std::shared_ptr<AudioClip>> _clips;
  const std::vector<std::shared_ptr<AudioClip>>& Clips() const { return _clips; }

  ENGINE_RECORD(SoundData, Fields(_clips));
};

// A table of sounds, a row for each kind.
class SoundSO : public ConfigAsset {
 public:
  std::vector<SoundData> soundData;

  ENGINE_TYPE(SoundSO, ConfigAsset, Fields(soundData));
};

// Plays a sound of a row of its table through the shared player: always the first of rows 0 and
// 1, any of the later rows'.
class SoundRandom : public Component {
 public:
  void PlayRandomClip(int row);

 private:
  std::shared_ptr<SoundSO> _soundSO;

  ENGINE_COMPONENT(SoundRandom, Component, Fields(_soundSO), Operations(PlayRandomClip));
};

// A button's own click, through the shared player.
class BtnSound : public Component {
 public:
  void PlayClick();

 private:
  std::shared_ptr<AudioClip> clickSound;

  ENGINE_COMPONENT(BtnSound, Component, Fields(clickSound), Operations(PlayClick));
};

}  // namespace Cars
