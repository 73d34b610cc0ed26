// The car's engine: on a track it starts with the starter, then idles, roars the harder the child
// drives, squeals when it brakes at speed, whistles with wind high up and thumps when it lands
// hard. Touches drive the car only once the engine has started.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/audio/AudioSource.h"

namespace Cars {

class CarWheel;

class CarSounds : public Component {
 public:
  std::shared_ptr<AudioClip> engineAcceleration, engineNormal, acceleration, startEngine,
      fallSound, specSound, breaks, wind;
  float timeToVolUpAcceleration = 2, specSoundRepeatRate = 15, engineAccelrationVol = 1;
  float startEngineVol = 1, accelrationVol = 1, specSoundVol = 1, engineVol = 1;
  float fallSoundPitch = 1, breakVol = 1;
  bool playedAccelerate = true, playedBreaks = true;
  // The engine has started: only then does a finger drive the car.
  bool _startedEngine = false;

  // On a track: every source on, the special sound repeated, and the engine started. Run again,
  // it starts them over rather than beside the running ones.
  void EnableAudio();
  // Everything silent, the engine off.
  void DisableAudio();
  void PlaySpecSound();
  void PlaySoundOnDrop();

  bool IsEngineRunning() const { return _engineRoutine.IsRunning(); }
  bool IsSpecSoundRepeating() const { return _specRepeat.IsRunning(); }
  Ref<AudioSource> RoarSource() const { return _audioEngineAcceleration; }
  Ref<AudioSource> WindSource() const { return _audioWind; }
  Ref<AudioSource> IdleSource() const { return _audioEngineNormal; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void MakeSources();
  Task<> EngineRoutine();
  void Mix(float dt);

  Ref<SceneObject> _sounds;
  Ref<AudioSource> _audioEngineAcceleration, _audioEngineNormal, _audioAccelerate, _audioBreaks,
      _specSound, _audioWind, _audioFall;
  Ref<CarWheel> _carWheelComponent;
  Ref<Body> _carRb2D;
  Task<> _engineRoutine, _specRepeat;

  ENGINE_COMPONENT(CarSounds, Component,
                   Fields(engineAcceleration, engineNormal, acceleration, startEngine, fallSound,
                          specSound, breaks, wind, timeToVolUpAcceleration, specSoundRepeatRate,
                          engineAccelrationVol, startEngineVol, accelrationVol, specSoundVol,
                          engineVol, fallSoundPitch, breakVol),
                   Operations(EnableAudio, DisableAudio, PlaySpecSound, PlaySoundOnDrop));
};

// One engine source whose volume follows the car's speed on a track.
class CarSoundVolume : public Component {
 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  Ref<AudioSource> _audio;
  Ref<CarWheel> _carWheel;
  Ref<Body> _carRigid;
  float _maxAudio = 1, _minAudio = 0.05f;

  ENGINE_COMPONENT(CarSoundVolume, Component, Fields(_audio, _maxAudio, _minAudio));
};

}  // namespace Cars
