#include "games/cars/car/CarSounds.h"

#include <algorithm>
#include <cmath>

#include "games/cars/car/CarWheel.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

namespace {

Ref<AudioSource> AddSource(SceneObject& object, const std::shared_ptr<AudioClip>& clip,
                           float volume, bool loop) {
  auto source = object.AddComponent<AudioSource>();
  source->SetPlayOnEnable(false);
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetLoop(loop);
  return source;
}

void Enable(const Ref<AudioSource>& source, bool enabled) {
  if (source) source->SetEnabled(enabled);
}

void Stop(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

}  // namespace

void CarSounds::OnCreate() {
  _carWheelComponent = GetComponent<CarWheel>();
  _carRb2D = _carWheelComponent ? _carWheelComponent->rb2d : GetComponent<Body>();
  if (!_carRb2D) _carRb2D = GetComponent<Body>();
  MakeSources();
}

void CarSounds::MakeSources() {
  _sounds = SceneObject::Create("Sounds", &Object());
  _sounds->SetPosition({0, 0, 0});
  _audioAccelerate = AddSource(*_sounds, acceleration, accelrationVol, false);
  _audioEngineNormal = AddSource(*_sounds, engineNormal, engineVol, true);
  _audioEngineAcceleration = AddSource(*_sounds, engineAcceleration, 0, true);
  // The wind plays from the start, silent until the car flies high.
  _audioWind = AddSource(*_sounds, wind, 0, true);
  _audioWind->Play();
  _audioFall = AddSource(*_sounds, fallSound, 1, false);
  _audioFall->SetPitch(fallSoundPitch);
  _audioBreaks = AddSource(*_sounds, breaks, breakVol, false);
  if (specSound) _specSound = AddSource(*_sounds, specSound, specSoundVol, false);
}

void CarSounds::OnEnable() {
  ScenesManager::OnTrackLoaded.Add(this, &CarSounds::EnableAudio);
  ScenesManager::OnGarageLoad.Add(this, &CarSounds::DisableAudio);
}

void CarSounds::OnDisable() {
  ScenesManager::OnTrackLoaded.Remove(this, &CarSounds::EnableAudio);
  ScenesManager::OnGarageLoad.Remove(this, &CarSounds::DisableAudio);
}

void CarSounds::OnDestroy() {
  _engineRoutine.Stop();
  _specRepeat.Stop();
}

void CarSounds::EnableAudio() {
  for (const Ref<AudioSource>& source : {_audioEngineNormal, _audioEngineAcceleration,
                                         _audioAccelerate, _audioBreaks, _audioWind, _audioFall}) {
    Enable(source, true);
  }
  // A track's load is told twice: the second time starts the engine over, never a second one.
  _specRepeat.Stop();
  if (specSound && _specSound) {
    Enable(_specSound, true);
    _specRepeat = CallEvery(5, specSoundRepeatRate, &CarSounds::PlaySpecSound);
  }
  _engineRoutine.Stop();
  _engineRoutine = StartRoutine(EngineRoutine());
}

void CarSounds::DisableAudio() {
  _startedEngine = false;
  Enable(_audioEngineNormal, false);
  Enable(_audioAccelerate, false);
  Enable(_audioBreaks, false);
  if (_specSound) {
    _specRepeat.Stop();
    Enable(_specSound, false);
  }
  Enable(_audioFall, false);
  if (_audioWind) {
    _audioWind->SetVolume(0);
    _audioWind->SetEnabled(false);
  }
  if (_audioEngineAcceleration) {
    _audioEngineAcceleration->SetVolume(0);
    _audioEngineAcceleration->SetEnabled(false);
  }
  _engineRoutine.Stop();
}

void CarSounds::PlaySpecSound() {
  if (_specSound && specSound) _specSound->PlayOneShot(specSound);
}

void CarSounds::PlaySoundOnDrop() {
  if (_audioFall) _audioFall->Play();
}

Task<> CarSounds::EngineRoutine() {
  co_await engine::Seconds(1);
  if (_audioAccelerate) {
    _audioAccelerate->SetVolume(startEngineVol);
    if (startEngine) _audioAccelerate->PlayOneShot(startEngine);
  }
  co_await engine::Seconds(1);
  if (_audioEngineNormal) _audioEngineNormal->Play();
  if (_audioEngineAcceleration) _audioEngineAcceleration->Play();
  if (_audioAccelerate) _audioAccelerate->SetVolume(accelrationVol);
  co_await engine::Seconds(2);
  _startedEngine = true;
  for (;;) {
    Mix(engine::Time::Delta());
    co_await engine::EndOfFrame();
  }
}

void CarSounds::Mix(float dt) {
  Ref<CarWheel> w = _carWheelComponent;
  if (!w) return;
  if (w->accelerate && _audioAccelerate && !_audioAccelerate->IsPlaying() && !playedAccelerate) {
    _audioAccelerate->PlayOneShot(acceleration);
    Stop(_audioBreaks);
    playedAccelerate = true;
    playedBreaks = false;
  }
  if (w->breaks && _audioBreaks && !_audioBreaks->IsPlaying() && !playedBreaks) {
    if (_carRb2D && std::abs(_carRb2D->Velocity().x) > 15) _audioBreaks->PlayOneShot(breaks);
    Stop(_audioAccelerate);
    playedBreaks = true;
    playedAccelerate = false;
  }
  if (_audioEngineAcceleration) {
    float target = 0;
    float k = std::clamp(dt * timeToVolUpAcceleration, 0.f, 1.f);
    if (w->isSkiing) {
      if (w->accelerate && w->CheckWheelOnRoad()) {
        target = engineAccelrationVol * w->currentTouchPosition;
      } else {
        k = std::clamp(dt * timeToVolUpAcceleration * 0.5f, 0.f, 1.f);
      }
    } else if (w->accelerate) {
      target = engineAccelrationVol * w->currentTouchPosition;
    }
    float v = _audioEngineAcceleration->Volume();
    _audioEngineAcceleration->SetVolume(v + (target - v) * k);
  }
  if (_audioWind) {
    float target = Object().Position().y > 50 ? 0.8f : 0;
    float v = _audioWind->Volume();
    _audioWind->SetVolume(v + (target - v) * std::clamp(dt, 0.f, 1.f));
  }
  if (!w->accelerate && !w->breaks) {
    Stop(_audioBreaks);
    Stop(_audioAccelerate);
    playedAccelerate = playedBreaks = false;
  }
}

void CarSoundVolume::OnFirstFrame() {
  _carWheel = Object().GetComponentInParent<CarWheel>(Search::All);
  _carRigid = _carWheel ? _carWheel->rb2d : Object().GetComponentInParent<Body>(Search::All);
}

void CarSoundVolume::OnPhysicsStep() {
  if (!_audio || !_carWheel || !_carRigid || !ScenesManager::IsTrack()) return;
  if (_carWheel->isDragging()) {
    _audio->SetVolume(_minAudio);
    return;
  }
  float volume = std::abs(_carRigid->Velocity().x / (_carWheel->maxSpeed / 100) * 0.5f);
  if (volume < 0.2f) volume = _minAudio;
  if (volume > 1) volume = _maxAudio;
  _audio->SetVolume(volume);
}

}  // namespace Cars
