/*
 * Sweeps one object along a straight line in physics time, and hands each spawned wave the sea
 * surfaces it is to disturb.
 */
#include "games/boats/sea/WaterWave.h"

namespace Boats {

void WaterWave::OnFirstFrame() {
  _startPosition = Object().Position();
  _endPosition = _startPosition + Vec3(distance, 0, 0);
  _started = true;
}

void WaterWave::OnPhysicsStep() {
  if (_wait || !_started) return;
  // There is no return here: the same step goes on to put the wave back near its start, where it
  // rests through the pause.
  if (_elapsed > duration) {
    _elapsed = 0;
    _wait = true;
    _waitTween.Kill();
    _waitTween = Tweens::DelayedCall(interval, this, [this] { _wait = false; });
  }
  _elapsed += Time::PhysicsStepSeconds;
  const Vec3 place =
      _startPosition + (_endPosition - _startPosition) * std::clamp(_elapsed / duration, 0.f, 1.f);
  Object().SetPosition(place);
  if (water) water->GenerateWave(place, width, velocity);
}

void WaterWave::OnDisable() {
  _wait = false;
  _waitTween.Kill();
}

void WaterWave::SetWeaker() {
  width /= 2;
  velocity /= 2;
  // `OnFirstFrame` reads the path from this position, so a shift made before it moves the whole
  // sweep.
  Vec3 place = Object().Position();
  place.x += Random::Range(-WeakerShift, WeakerShift);
  Object().SetPosition(place);
}

void WavesRandomGeneration::Handle(Ref<SceneObject> obj) {
  Ref<WaterWave> wave = obj->GetComponent<WaterWave>();
  if (!wave) return;
  wave->water = water;
  if (!water2) return;
  Ref<WaterWave> twin = Instantiate(wave, Placement{obj->Parent()});
  twin->water = water2;
  twin->SetWeaker();
}

}  // namespace Boats
