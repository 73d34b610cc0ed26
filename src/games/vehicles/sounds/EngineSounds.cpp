/*
 * Builds a vehicle's audio sources and mixes them frame by frame from what a derived class
 * reports. CreateSources has to come first, then EnableAudio switches the sources on and starts
 * RunEngine, which plays the start-up and then feeds each ReadThrottle result to Mix. Mix plays
 * the one-shot sounds once per press and eases the loops' volumes. The two `played` flags carry
 * the state of the pedals from one frame to the next.
 */
#include "games/vehicles/sounds/EngineSounds.h"

#include <cmath>

namespace Vehicles {

namespace {

Ref<AudioSource> AddSource(SceneObject& object, const std::shared_ptr<AudioClip>& clip,
                           float volume, bool loop) {
  auto source = object.AddComponent<AudioSource>();
  // Sources are switched off and on often; with this off, enabling one does not by itself start
  // its clip.
  source->SetPlayOnEnable(false);
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetLoop(loop);
  return source;
}

void Switch(const Ref<AudioSource>& source, bool on) {
  if (source) source->SetEnabled(on);
}

// Clears the volume too, so that no old level is left for Ease to go on from.
void Silence(const Ref<AudioSource>& source) {
  if (!source) return;
  source->SetVolume(0);
  source->SetEnabled(false);
}

bool Sounds(const Ref<AudioSource>& source) { return source && source->IsPlaying(); }

void Stop(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

// Moves `source`'s volume towards `target` by the share `k` of the gap.
void Ease(const Ref<AudioSource>& source, float target, float k) {
  if (!source) return;
  const float volume = source->Volume();
  // From 0 towards 0.8 with a share of 0.5 gives 0.4. The clamp stops a long frame from carrying
  // the volume past its target.
  source->SetVolume(volume + (target - volume) * std::clamp(k, 0.f, 1.f));
}

}  // namespace

void EngineSounds::CreateSources() {
  // The first source doubles as the sign that all were made, so a second call adds no second
  // child.
  if (_audioAccelerate) return;
  auto sounds = SceneObject::Create("Sounds", Ref<SceneObject>(&Object()));
  sounds->SetPosition({0, 0, 0});
  _audioAccelerate = AddSource(*sounds, acceleration, accelrationVol, false);
  _audioEngineNormal = AddSource(*sounds, engineNormal, engineVol, true);
  _audioEngineAcceleration = AddSource(*sounds, engineAcceleration, 0, true);
  _audioWind = AddSource(*sounds, wind, 0, true);
  _audioFall = AddSource(*sounds, fallSound, 1, false);
  _audioFall->SetPitch(fallSoundPitch);
  _audioBreaks = AddSource(*sounds, breaks, breakVol, false);
  // Made without a clip, because the special sound is played as a one-shot; with no such sound the
  // source stays empty.
  if (specSound) _specSource = AddSource(*sounds, nullptr, specSoundVol, false);
}

void EngineSounds::EnableAudio() {
  for (const auto* source : {&_audioEngineNormal, &_audioEngineAcceleration, &_audioAccelerate,
                             &_audioBreaks, &_audioWind, &_audioFall}) {
    Switch(*source, true);
  }
  // Stopped even when there is no special sound now, so an earlier repeat cannot live on.
  _specRepeat.Stop();
  if (specSound) {
    Switch(_specSource, true);
    _specRepeat =
        CallEvery(FirstSpecialSoundSeconds, specSoundRepeatRate, &EngineSounds::PlaySpecSound);
  }
  _engineRoutine.Stop();
  // An inactive object gets its sources switched on but no engine routine.
  if (Object().IsActive()) _engineRoutine = StartRoutine(RunEngine());
}

void EngineSounds::DisableAudio() {
  // EngineStarted then answers false until the next start-up has run through.
  if (StopsWithAudio()) _startedEngine = false;
  Switch(_audioEngineNormal, false);
  Switch(_audioAccelerate, false);
  if (StopsWithAudio()) Switch(_audioBreaks, false);
  _specRepeat.Stop();
  Switch(_specSource, false);
  Switch(_audioFall, false);
  Silence(_audioWind);
  Silence(_audioEngineAcceleration);
  // Otherwise the routine runs on and ends when ReadThrottle returns nothing.
  if (StopsWithAudio()) _engineRoutine.Stop();
}

void EngineSounds::StopEngine() {
  Switch(_audioBreaks, false);
  _engineRoutine.Stop();
}

void EngineSounds::PlaySpecSound() {
  if (_specSource && specSound) _specSource->PlayOneShot(specSound);
}

void EngineSounds::PlaySoundOnDrop() {
  if (_audioFall) _audioFall->Play();
}

Task<> EngineSounds::RunEngine() {
  // With the default times the starter sounds at 0 s, the loops begin at 1 s and the engine counts
  // as started at 2 s.
  const StartUp times = StartUpTimes();
  if (times.beforeStarter > 0) co_await Seconds(times.beforeStarter);
  if (_audioAccelerate) {
    // The starter borrows the drive-off sound's source, so its volume is set here and put back
    // once the loops have begun.
    _audioAccelerate->SetVolume(startEngineVol);
    if (startEngine) _audioAccelerate->PlayOneShot(startEngine);
  }
  co_await Seconds(times.afterStarter);
  if (_audioEngineNormal) _audioEngineNormal->Play();
  if (_audioEngineAcceleration) _audioEngineAcceleration->Play();
  // The wind loops silently beside the engine, from each start of it: a vehicle that waits on
  // its row has none, and one switched off and on again has it back.
  if (_audioWind && !_audioWind->IsPlaying()) _audioWind->Play();
  if (_audioAccelerate) _audioAccelerate->SetVolume(accelrationVol);
  co_await Seconds(times.afterLoops);
  _startedEngine = true;
  // An empty reading ends the routine for good; only EnableAudio starts another.
  while (auto throttle = ReadThrottle()) {
    Mix(*throttle);
    co_await EndOfFrame();
  }
}

void EngineSounds::Mix(const Throttle& throttle) {
  // The flag keeps a held throttle from repeating the sound once it has ended. Both flags start as
  // true, so neither sound plays until a frame with no throttle and no brakes has cleared them.
  if (throttle.accelerate && !Sounds(_audioAccelerate) && !playedAccelerate) {
    if (_audioAccelerate) _audioAccelerate->PlayOneShot(acceleration);
    Stop(_audioBreaks);
    playedAccelerate = true;
    playedBreaks = false;
  }
  if (throttle.breaks && !Sounds(_audioBreaks) && !playedBreaks) {
    // The flag below is set even without a squeal, so a vehicle that gains speed under the same
    // braking stays quiet.
    if (throttle.squeals && _audioBreaks) _audioBreaks->Play();
    Stop(_audioAccelerate);
    playedAccelerate = false;
    playedBreaks = true;
  }
  // Scaling by the frame's time keeps the swell about equally quick at different frame rates.
  const float dt = Time::Delta();
  // With a frame of 0.02 s, a rate of 2 and full ease the share is 0.04, so a roar heading from 0
  // to 0.5 reaches 0.02 in its first frame.
  Ease(_audioEngineAcceleration, throttle.accelerate ? engineAccelrationVol * throttle.roar : 0,
       dt * timeToVolUpAcceleration * throttle.roarEase);
  Ease(_audioWind, throttle.windy ? WindVolume : 0, dt);
  // Coasting cuts both sounds short and readies them for the next press.
  if (!throttle.accelerate && !throttle.breaks) {
    Stop(_audioBreaks);
    Stop(_audioAccelerate);
    playedAccelerate = playedBreaks = false;
  }
}

}  // namespace Vehicles
