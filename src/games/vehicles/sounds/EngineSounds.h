// The engine of a vehicle that the child drives: a starter, an idle loop, a roar that swells with
// the throttle, a drive-off sound and a brake squeal that take turns, wind when the vehicle is
// high, a special sound (a horn, a siren) that repeats, and a thump on landing. Each game derives
// it under its own name and tells it, every frame, what its vehicle does.
#pragma once

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Vehicles {

class EngineSounds : public Component {
 public:
  // What the engine hears of the vehicle in one frame.
  struct Throttle {
    bool accelerate = false, breaks = false;
    // How loud the roar should be, from 0 to 1 of `engineAccelrationVol`.
    float roar = 0;
    // How quickly the roar follows, as a share of `timeToVolUpAcceleration`.
    float roarEase = 1;
    // Fast enough for the brakes to squeal; high enough for the wind.
    bool squeals = false, windy = false;
  };

  // Switches the sources on and starts the engine anew: what ran before is replaced, so that a
  // second call never leaves a second engine, or a second special sound, running.
  void EnableAudio();
  void DisableAudio();
  void PlaySpecSound();
  void PlaySoundOnDrop();
  // The brakes go quiet and the engine stops.
  void StopEngine();

  // The start-up is over: from now on the vehicle may be driven.
  bool EngineStarted() const { return _startedEngine; }
  bool EngineRuns() const { return _engineRoutine.IsRunning(); }
  bool SpecialSoundRepeats() const { return _specRepeat.IsRunning(); }

  // The sources, made on the first frame; empty before.
  const Ref<AudioSource>& AccelerateSource() const { return _audioAccelerate; }
  const Ref<AudioSource>& IdleSource() const { return _audioEngineNormal; }
  const Ref<AudioSource>& RoarSource() const { return _audioEngineAcceleration; }
  const Ref<AudioSource>& WindSource() const { return _audioWind; }
  const Ref<AudioSource>& BrakeSource() const { return _audioBreaks; }
  const Ref<AudioSource>& SpecialSource() const { return _specSource; }
  const std::shared_ptr<AudioClip>& BrakeClip() const { return breaks; }

 protected:
  // Seconds that the start-up waits: before the starter, after it, and after the loops begin.
  struct StartUp {
    float beforeStarter = 0, afterStarter = 1, afterLoops = 1;
  };

  // Nothing when there is nothing to drive it: the engine then stops after its start-up.
  virtual std::optional<Throttle> ReadThrottle() = 0;
  virtual StartUp StartUpTimes() const { return {}; }
  // Whether switching the sound off also stops the engine and its brakes, or leaves them to end
  // by themselves (the finish's brake sound plays over it).
  virtual bool StopsWithAudio() const { return false; }

  // Makes the "Sounds" child and its sources; the kinds call it on their first frame.
  void CreateSources();

 private:
  Task<> RunEngine();
  void Mix(const Throttle& throttle);

  static constexpr float FirstSpecialSoundSeconds = 5, WindVolume = 0.8f;

  std::shared_ptr<AudioClip> startEngine, engineNormal, engineAcceleration, acceleration, breaks,
      specSound, wind, fallSound;
  float startEngineVol = 1, accelrationVol = 1, breakVol = 1, engineVol = 1,
        engineAccelrationVol = 1, specSoundVol = 1, fallSoundPitch = 1, specSoundRepeatRate = 15,
        timeToVolUpAcceleration = 2;

  bool playedAccelerate = true, playedBreaks = true, _startedEngine = false;
  Ref<AudioSource> _audioAccelerate, _audioEngineNormal, _audioEngineAcceleration, _audioWind,
      _audioFall, _audioBreaks, _specSource;
  Task<> _engineRoutine, _specRepeat;

  ENGINE_COMPONENT(
      EngineSounds, Component,
      Fields(startEngine, engineNormal, engineAcceleration, acceleration, breaks, specSound, wind,
             fallSound, (startEngineVol, Between(0, 1)), (accelrationVol, Between(0, 1)),
             (breakVol, Between(0, 1)), (engineVol, Between(0, 1)),
             (engineAccelrationVol, Between(0, 1)), (specSoundVol, Between(0, 1)), fallSoundPitch,
             (specSoundRepeatRate, AtLeast(0.1)), (timeToVolUpAcceleration, AtLeast(0))),
      Operations(EnableAudio, DisableAudio, PlaySpecSound, PlaySoundOnDrop, StopEngine));
};

}  // namespace Vehicles
