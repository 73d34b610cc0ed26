/*
 * Drives the car's moving effects from its speed and from the scene events. Several components
 * subscribe to the garage and track events, because the car they ride on lives through both and
 * has to be reset at each change. Others simply read the body or the motor every frame. The speed
 * streaks and the flame combine the two: an event arms them, and the frame step then follows the
 * car.
 */
#include "games/cars/car/CarEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/delivery/Delivery.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/cars/car/CarSounds.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/garage/Wheels.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

namespace {

// Moves the fraction t of the way from one value to the other; from 1 to 0 with t at 0.05 gives
// 0.95. Clamping t prevents overshoot.
float Toward(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

}  // namespace

// --- Speed particles ---

void ParticleSpeed::OnCreate() {
  // An empty slot still gets an entry, so that _baseLives and particle share one index in OnFrame.
  for (const Ref<engine::ParticleSystem>& each : particle) {
    _baseLives.push_back(each ? each->life.max : 0);
  }
  SetActive(false);
}

void ParticleSpeed::OnFirstFrame() {
  _carWheel = Object().GetComponentInParent<CarWheel>(Search::All);
  // A part that is not under the car falls back to the current car.
  if (!_carWheel) _carWheel = CarWheel::instance;
  if (_carWheel) _body2D = _carWheel->rb2d ? _carWheel->rb2d : _carWheel->GetComponent<Body>();
  ScenesManager::OnGarageLoaded.Add(this, &ParticleSpeed::DisableParticles);
  ScenesManager::OnTrackLoaded.Add(this, &ParticleSpeed::EnableParticles);
  _subscribed = true;
  // A car that first runs on a track, as the track's own test car does.
  if (ScenesManager::IsTrack()) EnableParticles();
}

void ParticleSpeed::OnDestroy() {
  // The subscriptions are made on the first frame, so an object destroyed before it has none to
  // remove.
  if (!_subscribed) return;
  ScenesManager::OnGarageLoaded.Remove(this, &ParticleSpeed::DisableParticles);
  ScenesManager::OnTrackLoaded.Remove(this, &ParticleSpeed::EnableParticles);
}

void ParticleSpeed::EnableParticles() { SetActive(true); }

void ParticleSpeed::DisableParticles() { SetActive(false); }

void ParticleSpeed::SetActive(bool active) {
  for (const Ref<engine::ParticleSystem>& each : particle) {
    if (each) each->Object().SetActive(active);
  }
  _isSpread = active;
}

float ParticleSpeed::TargetLifetime(float vx) const {
  // With the default fields, a speed of 0.02 gives 1 - 0.4 = 0.6, and any speed from 0.05 up gives
  // 0. The sign of vx does not matter.
  return std::clamp(clampLifeTimeParticles - std::abs(vx / coefficientOfLifetime), 0.f,
                    clampLifeTimeParticles);
}

float ParticleSpeed::TargetEmission(float vx) const {
  // With the defaults, a speed of 3 gives 6, raised to the floor of 10; 20 gives 40; 45 and above
  // stay at 90. Even a standing car therefore has a target of 10.
  return std::clamp(std::abs(vx * coefficientOfEmission), minMaxEmission.x, minMaxEmission.y);
}

void ParticleSpeed::OnFrame() {
  if (!_isSpread) return;
  float vx = _body2D ? _body2D->Velocity().x : 0;
  bool held = _carWheel && _carWheel->isDragging();
  for (size_t i = 0; i < particle.size(); ++i) {
    engine::ParticleSystem* each = particle[i] ? &*particle[i] : nullptr;
    if (!each) continue;
    if (_isLifeOnly) {
      _speed = std::abs(vx);
      // The factor is applied to the life recorded at creation, not to the present one, so it does
      // not build up from frame to frame. With the defaults, a speed of 2 gives 0.2, raised to
      // 0.5, and 20 gives twice the base life.
      each->life = _baseLives[i] * std::clamp(std::abs(vx) / 10, _minEmission, _maxEmission);
      continue;
    }
    // While the car is held, the values are cut at once rather than eased. After release they
    // climb from zero: towards a rate of 40 the first frames give 2, then 3.9.
    if (held) {
      each->life = 0.f;
      each->rate = 0;
      each->rateOverDistance = 0;
      continue;
    }
    each->life = Toward(each->life.max, TargetLifetime(vx), particlesTransitionTime);
    // The default multiplier is negative, so the streaks blow against the car's direction: a speed
    // of 20 gives -2.
    each->velocity.x =
        std::clamp(vx * velocityOverLifeTimeMultiplier, -velocityClampValue, velocityClampValue);
    each->rate = Toward(each->rate, TargetEmission(vx), particlesTransitionTime);
    each->rateOverDistance = coefficientOfDistance;
  }
}

// --- Wheel dust ---

void SecondaryParticleControl::OnFirstFrame() {
  _wheel = Object().GetComponentInParent<Body>(Search::All);
}

void SecondaryParticleControl::OnFrame() {
  if (!_wheel || !_secondaryParticleSystem) return;
  bool fast = std::abs(_wheel->Velocity().x) > LeastSpeed;
  // Asking IsPlaying first means that Play and Stop are called only when the state has to change,
  // not on every frame. A speed of exactly 1.5 counts as slow.
  if (fast && !_secondaryParticleSystem->IsPlaying()) {
    _secondaryParticleSystem->Play();
  } else if (!fast && _secondaryParticleSystem->IsPlaying()) {
    _secondaryParticleSystem->Stop();
  }
}

// --- Spinning parts ---

void SpinWheel::OnFrame() {
  // Looked up every frame, so the part follows whichever car is current and turns at its own speed
  // when there is none. A motor speed of 2000 adds 20; with a speedSpin of 100 that makes 120
  // degrees a second, or 2 degrees in a sixtieth of a second.
  Ref<CarWheel> drive = CarWheel::instance;
  _carAcceleration = drive ? drive->curSpeed / MotorShare : 0;
  float turn = std::clamp(_carAcceleration + speedSpin, -clamp, clamp);
  Vec3 angles = Object().LocalAngles();
  Object().SetLocalAngles({angles.x, angles.y, angles.z + engine::Time::Delta() * turn});
}

// --- The dragon's flame ---

void DragonFlameEnabled::OnCreate() {
  _animator = GetComponent<engine::Animator>();
  // These two subscriptions last as long as the object, not as long as it is enabled: EndOfRace
  // disables the component, and Rearm must still be reached to enable it again.
  ScenesManager::OnTrackLoaded.Add(this, &DragonFlameEnabled::Rearm);
  // A race left before the finish has had no end-of-race: the garage puts the flame out.
  ScenesManager::OnGarageLoaded.Add(this, &DragonFlameEnabled::EndOfRace);
}

void DragonFlameEnabled::OnDestroy() {
  ScenesManager::OnTrackLoaded.Remove(this, &DragonFlameEnabled::Rearm);
  ScenesManager::OnGarageLoaded.Remove(this, &DragonFlameEnabled::EndOfRace);
}

void DragonFlameEnabled::Rearm() {
  _endofrace = false;
  SetEnabled(true);
}

void DragonFlameEnabled::OnEnable() {
  // The namespace is spelled out because this class has a method of the same name, which would be
  // found first.
  Cars::EndOfRace::DisableComponents.Add(this, &DragonFlameEnabled::EndOfRace);
}

void DragonFlameEnabled::OnDisable() {
  Cars::EndOfRace::DisableComponents.Remove(this, &DragonFlameEnabled::EndOfRace);
}

void DragonFlameEnabled::OnFrame() {
  // Once the animator runs there is nothing left to wait for, so the engine is asked only while
  // the flame is out.
  if (_endofrace || !_animator || _animator->IsEnabled()) return;
  // The car's parts are all in place by the first frame.
  if (!_carSound) {
    if (Ref<SceneObject> parent = Object().Parent()) {
      _carSound = parent->GetComponentInParent<CarSounds>(Search::All);
      _body2D = parent->GetComponentInParent<Body>(Search::All);
    }
  }
  // With no CarSounds above it, the flame stays out.
  _animator->SetEnabled(_carSound && _carSound->StartedEngine());
}

void DragonFlameEnabled::EndOfRace() {
  _endofrace = true;
  if (_animator) {
    // Back to its resting pose, so that the flame is out rather than frozen.
    _animator->Rebind();
    _animator->SetEnabled(false);
  }
  // Disabling also drops the end-of-race subscription through OnDisable and stops the per-frame
  // check until the next track.
  SetEnabled(false);
}

// --- Skis or wheels ---

void SkiingOrWheelLoader::OnFirstFrame() {
  Ref<CarView> view = Object().GetComponentInParent<CarView>(Search::All);
  if (!view) view = CarView::instance;
  // Without any car view the mounts get wheels.
  bool skiing = view && view->isSkiingCar;
  for (const Loader& each : loadObjects) {
    if (!each.pullingContainer) continue;
    const TemplateKey& key = skiing ? each.skiing : each.wheel;
    if (key.key.empty()) continue;
    auto handle = engine::Delivery::Instantiate(key, {.parent = each.pullingContainer});
    // The load may finish after this method has returned, so the lambda takes its own copy of
    // skiing.
    handle.OnCompleted({this, [skiing](const engine::Delivery::InstanceHandle& done) {
                          if (!done.Succeeded() || !done.Result()) return;
                          Ref<SceneObject> made = done.Result();
                          if (skiing) {
                            made->SetLocalPosition(SkiPlace);
                            made->SetAngles({0, 0, SkiTilt});
                            made->SetLocalScale(Vec3(SkiScale));
                          } else if (auto wheel = made->GetComponent<DraggableWheel>()) {
                            wheel->ChangeWheelScale(true, true);
                          }
                        }});
  }
}

// --- Drawing order ---

void SceneSortingGroupSetter::OnCreate() {
  // A group set in the fields wins; otherwise the one on this object is used.
  if (!sortingGroup) sortingGroup = GetComponent<engine::SortingGroup>();
  ScenesManager::OnGarageLoaded.Add(this, &SceneSortingGroupSetter::SetLayerGarage);
  ScenesManager::OnTrackLoaded.Add(this, &SceneSortingGroupSetter::SetLayerCity);
  _subscribed = true;
}

void SceneSortingGroupSetter::OnDestroy() {
  if (!_subscribed) return;
  ScenesManager::OnGarageLoaded.Remove(this, &SceneSortingGroupSetter::SetLayerGarage);
  ScenesManager::OnTrackLoaded.Remove(this, &SceneSortingGroupSetter::SetLayerCity);
}

void SceneSortingGroupSetter::SetLayerGarage() {
  if (!sortingGroup) return;
  sortingGroup->SetSortingLayer(SortingLayer::Default);
  sortingGroup->SetOrder(GarageOrder);
}

void SceneSortingGroupSetter::SetLayerCity() {
  // Unlike the garage's setter, this one does nothing while the component is disabled.
  if (!sortingGroup || !IsEnabled()) return;
  sortingGroup->SetOrder(TrackOrder);
  sortingGroup->SetSortingLayer(SortingLayer::Default);
}

}  // namespace Cars
