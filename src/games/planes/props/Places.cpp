/*
 * Turns contacts, touches and drags into short effects on scene objects: tweened sinking,
 * particles, music and animation. Some classes take engine trigger callbacks directly and compare
 * a tag or name; others derive from the detectors in Reactions, which have already checked that
 * the plane is the one touching. Components are looked up at creation and kept, and later calls
 * test them for null, so an object lacking a piece skips just that part of its effect. Running
 * tweens are killed before a replacement starts, so that two never drive the same value.
 */
#include "games/planes/props/Places.h"

#include "engine/physics/colliders/Collider.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "games/vehicles/sounds/AudioSourceExtension.h"

namespace Planes::IceFortress {

const DeclaredTag tagWater("Water");

void IceFortressPart::OnCreate() {
  _rigid = GetComponent<Body>();
  _iceCollider = GetComponent<Collider>();
  _particleSystem = GetComponent<ParticleSystem>();
}

// Removing before adding keeps a single subscription however often the part is switched on.
// Emission goes off and the collider on, because a splash cut short by OnDisable leaves them in
// the opposite state.
void IceFortressPart::OnEnable() {
  PlaneLandingController::onLanding.RemoveAllOf(this);
  PlaneLandingController::onLanding.Add(this, &IceFortressPart::Landed);
  if (_particleSystem) _particleSystem->SetEmitting(false);
  if (_iceCollider) _iceCollider->SetEnabled(true);
}

void IceFortressPart::OnDisable() {
  PlaneLandingController::onLanding.RemoveAllOf(this);
  _immersion.Kill();
  _burst.Kill();
}

void IceFortressPart::Landed() {
  // A landing plane, and its hero, pass through the ice instead of bumping it.
  if (!_iceCollider) return;
  // Ignoring works on pairs of colliders, so the ice still meets everything else, the water
  // included.
  if (Ref<PlaneHitTrigger> hit = FindComponent<PlaneHitTrigger>()) {
    if (Ref<Collider> collider = hit->GetComponent<Collider>()) _iceCollider->Ignore(*collider);
  }
  if (Ref<HeroPlanes> hero = HeroPlanes::instance; hero && hero->heroFaceCollider) {
    _iceCollider->Ignore(*hero->heroFaceCollider);
  }
}

void IceFortressPart::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != tagWater.name) return;
  if (_iceCollider) _iceCollider->SetEnabled(false);
  // The body is stilled and frozen so that physics doesn't pull against the tween that lowers the
  // block.
  if (_rigid) {
    _rigid->SetVelocity({0, 0});
    _rigid->SetAngularVelocity(0);
    _rigid->SetFreezeX(true);
    _rigid->SetFreezeY(true);
    _rigid->SetFreezeRotation(true);
  }
  if (_particleSystem) {
    // The emission is flipped for 0.2 seconds and then put back to what it was. After OnEnable it
    // is off, so the usual course is off, on, off.
    bool was = _particleSystem->IsEmitting();
    _particleSystem->SetEmitting(!was);
    if (!was && !_particleSystem->IsPlaying()) _particleSystem->Play();
    ParticleSystem* particles = &*_particleSystem;
    _burst.Kill();
    _burst = Tweens::DelayedCall(0.2f, {this, [particles, was] { particles->SetEmitting(was); }});
  }
  _immersion.Kill();
  Vec3 at = Object().Position();
  // The target is an absolute height: a block touching the water at y 3 with a distance of 10
  // heads for y -7.
  _immersion = Tweens::MoveY(&Object(), at.y - _immersionDistance, _immersionDuration);
  if (soundHittingWater && !soundHittingWater->Sounds().empty() && soundHittingWater->Sounds()[0]) {
    Common::Audio::PlayingSingleSoundCategory::PlaySound(soundHittingWater->Sounds()[0], Object(),
                                                         soundHittingWater->Volume(),
                                                         soundHittingWater->MaxDistance());
  }
}

}  // namespace Planes::IceFortress

namespace Planes::IceCream {

// The spray goes opposite to the flight: a plane moving right plays the left splash. A plane
// flying left or straight up, or no plane at all, gets the right one.
void IceCreamSplash::PlaySplashParticles() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  Ref<ParticleSystem> splash = plane && plane->Direction().x > 0 ? splashLeft : splashRight;
  if (splash) splash->Play();
}

}  // namespace Planes::IceCream

namespace Planes::HamsterKetchup {

using Vehicles::Audio::AudioSourceExtension::ChangeVolume;

void HamsterMexico::OnCreate() {
  _audioSource = GetComponent<AudioSource>();
  _hamsterAnimator = GetComponent<Animator>();
  if (_audioSource) {
    _audioSource->SetClip(_soundDance);
    // Silent from the start, so that the first fade has something to rise from.
    _audioSource->SetVolume(0);
  }
}

// The source is faded to 0 but not stopped, so the tune runs on unheard, and a plane that comes
// back finds it further along instead of at its beginning.
void HamsterMexico::SwitchSound(bool on) {
  if (!_audioSource) return;
  if (on && !_audioSource->IsPlaying()) _audioSource->Play();
  _fade.Kill();
  _fade = ChangeVolume(_audioSource, on ? 1 : 0, _volumeDuration);
}

void HamsterMexico::SwitchAnimation(bool danceOn) {
  if (_hamsterAnimator) _hamsterAnimator->SetTrigger(danceOn ? "Dance" : "Idle");
}

// Replaces the inherited handler without calling it, so the hero reaction field plays no part for
// this hamster.
void HamsterMexico::ProcessTriggerEnterEvent() {
  SwitchSound(true);
  SwitchAnimation(true);
}

void HamsterMexico::ProcessTriggerExitEvent() {
  SwitchSound(false);
  SwitchAnimation(false);
}

void Ketchup::Squirt() {
  // Taps are already filtered by OnGesture, but the plane's contacts are not; this test makes the
  // pause hold for both.
  if (!canTouch) return;
  if (_hamsterAnimator) _hamsterAnimator->SetTrigger("Ketchup");
  if (_ketchupParticle) {
    _ketchupParticle->Object().SetActive(true);
    _ketchupParticle->Play();
    for (SceneObject& child : _ketchupParticle->Object().Children()) {
      if (Ref<ParticleSystem> more = child.GetComponent<ParticleSystem>()) more->Play();
    }
  }
  SetDelayForTouching();
}

}  // namespace Planes::HamsterKetchup

namespace Planes::GrowingPlants {

void CloudDrag::OnCreate() {
  if (_rain) _rain->SetEmitting(false);
}

// The growth area follows the drag even when there is no rain to show, since plants grow by
// touching that area and not by the drops.
void CloudDrag::SetRaining(bool on) {
  if (_growthArea) _growthArea->SetEnabled(on);
  if (!_rain) return;
  _rain->SetEmitting(on);
  if (on && !_rain->IsPlaying()) _rain->Play();
}

void Growing::ResetGrowth() {
  Log::Info("Reset");
  _currentGrowth = 0;
  if (!_plantAnimator) return;
  _plantAnimator->SetFloat(GrowthParameter, 0);
  if (!_resetState.empty()) _plantAnimator->Play(_resetState);
}

void Growing::OnTriggerStay(Collider& other) {
  if (other.Object().Name() != GrowthArea) return;
  // Each physics step adds a share of what is still missing, so growth is quick at first and slows
  // near the top. With a speed of 0.25 and a step of 0.02 seconds the share is 0.005: 0 becomes
  // 0.005, then 0.009975. The clamp keeps a large speed from overshooting MaxGrowth.
  _currentGrowth += (MaxGrowth - _currentGrowth) * Clamp01(Time::PhysicsStepSeconds * _growthSpeed);
  if (_plantAnimator) _plantAnimator->SetFloat(GrowthParameter, _currentGrowth);
}

void Growing::OnPointerDown(PointerEvent& event) {
  Ref<SceneObject> hit = event.pressHit.object;
  // Compared by name, so a press on a namesake resets this plant too.
  if (hit && hit->Name() == Object().Name()) ResetGrowth();
}

}  // namespace Planes::GrowingPlants

namespace Planes::CheshireCat {

void CheshireCatMusic::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == ConstantsPlanes::player.name && _customMusic) {
    _customMusic->PlayMusic(0);
  }
}

void CheshireCatMusic::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() == ConstantsPlanes::player.name && _customMusic) {
    _customMusic->ContinueMusic();
  }
}

}  // namespace Planes::CheshireCat

namespace Planes::CatSleep {

void CatSleep::OnCreate() { _catEyes = GetComponent<Common::EyesStaring::EyesStaring>(); }

void CatSleep::ProcessTriggerEnterEvent() {
  if (_catEyes) _catEyes->SetEnabled(true);
  // The inherited handler asks the hero for its reaction; without this call only the eyes would
  // respond.
  PlayingHeroAnimationByTrigger::ProcessTriggerEnterEvent();
}

void CatSleep::ProcessTriggerExitEvent() {
  if (_catEyes) _catEyes->SetEnabled(false);
}

}  // namespace Planes::CatSleep

namespace Planes::Alladin {

void Alladin::OnCreate() {
  // The inherited version finds the animator that PlayAnimation needs on exit; skipping it would
  // leave the idle trigger without effect.
  PlayingHeroAndObjectAnimationByTrigger::OnCreate();
  _externalMusic = GetComponent<Vehicles::Audio::ExternalMusic>();
}

void Alladin::ProcessTriggerEnterEvent() {
  PlayingHeroAndObjectAnimationByTrigger::ProcessTriggerEnterEvent();
  if (_externalMusic) _externalMusic->PlayMusic(0);
}

void Alladin::ProcessTriggerExitEvent() {
  PlayAnimation(_idleTriggerAnimation);
  if (_externalMusic) _externalMusic->ContinueMusic();
}

}  // namespace Planes::Alladin
