/*
 * Turns the state of the car's drive into sound. CarSounds does not play the engine itself: it
 * reports pedals, roar, squeal and wind as a throttle, which its base class asks for. It listens
 * for tracks and garages only while enabled. CarSoundVolume is independent of it and sets one
 * source's volume at each physics step.
 */
#include "games/cars/car/CarSounds.h"

#include <cmath>

#include "games/cars/car/CarWheel.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

void CarSounds::OnCreate() {
  _carWheelComponent = GetComponent<CarWheel>();
  _carRb2D = GetComponent<Body>();
  CreateSources();
}

void CarSounds::OnEnable() {
  ScenesManager::OnTrackLoaded.Add(this, &CarSounds::EnableAudio);
  ScenesManager::OnGarageLoad.Add(this, &CarSounds::DisableAudio);
}

void CarSounds::OnDisable() {
  ScenesManager::OnTrackLoaded.Remove(this, &CarSounds::EnableAudio);
  ScenesManager::OnGarageLoad.Remove(this, &CarSounds::DisableAudio);
}

std::optional<CarSounds::Throttle> CarSounds::ReadThrottle() {
  const CarWheel* w = _carWheelComponent.Get();
  // Without a drive there is no throttle to report, which differs from a throttle at rest.
  if (!w) return std::nullopt;
  Throttle throttle{.accelerate = w->accelerate, .breaks = w->breaks};
  throttle.roar = w->currentTouchPosition;
  // On skis the roar follows only while the car runs on the snow, and dies away half as fast.
  if (w->isSkiing) {
    // Leaving the snow silences the roar whatever the touch says; letting go while still on it
    // changes only the ease.
    if (!w->CheckWheelOnRoad()) throttle.roar = 0;
    if (!w->accelerate || !w->CheckWheelOnRoad()) throttle.roarEase = 0.5f;
  }
  throttle.squeals = _carRb2D && std::abs(_carRb2D->Velocity().x) > SquealSpeed;
  throttle.windy = Object().Position().y > WindHeight;
  return throttle;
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
  // With a maxSpeed of 2000, a speed of 20 gives 20 / 20 * 0.5 = 0.5. Below 8 the result is under
  // 0.2 and drops to the minimum, and above 40 it is held at the maximum.
  float volume = std::abs(_carRigid->Velocity().x / (_carWheel->maxSpeed / 100) * 0.5f);
  if (volume < 0.2f) volume = _minAudio;
  if (volume > 1) volume = _maxAudio;
  _audio->SetVolume(volume);
}

}  // namespace Cars
