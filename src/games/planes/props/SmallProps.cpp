/*
 * Turns contact with the player's plane, touches and passing time into events, animation triggers,
 * pushes and sounds. Contact handlers first filter the other collider by tag, so other scenery
 * cannot set them off. Code that needs the plane itself asks LoadedPlane() at the moment of use
 * and copes with there being none. Work that lasts, such as a sound loop or the pause between
 * hits, is stopped when its prop is switched off or destroyed.
 */
#include "games/planes/props/SmallProps.h"

#include "engine/physics/colliders/Collider.h"
#include "games/planes/places/PlaceSeams.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

namespace {

bool IsPlane(const SceneObject& object) { return object.Tag() == ConstantsPlanes::player.name; }

}  // namespace

bool OnPlaneDetected::Counts(const Collider& other) const {
  const DeclaredTag& tag = _collideWithFace ? ConstantsPlanes::playerFace : ConstantsPlanes::player;
  return other.Object().Tag() == tag.name;
}

void OnPlaneDetected::OnTriggerEnter(Collider& other) {
  if (Counts(other)) _onPlaneEnter();
}

void OnPlaneDetected::OnTriggerExit(Collider& other) {
  if (Counts(other)) _onPlaneExit();
}

void OnPlaneStay::OnTriggerStay(Collider& other) {
  if (IsPlane(other.Object())) _onPlaneStay();
}

void OnPlaneStay::OnTriggerExit(Collider& other) {
  if (IsPlane(other.Object())) _onPlaneExit();
}

// With _hitDelay on, a hit closes the gate and StartDelay, despite its name, opens it again after
// _delay seconds. At the default 1.5, hits at 0, 1 and 1.6 s raise the event at 0 and 1.6.
void OnPlaneHit::OnCollisionEnter(const Collision& collision) {
  if (!collision.other || !IsPlane(collision.other->Object()) || !_canInvoke) return;
  _onPlaneHit();
  if (!_hitDelay) return;
  _canInvoke = false;
  _delayed.Kill();
  _delayed = Tweens::DelayedCall(_delay, this, &OnPlaneHit::StartDelay);
}

void AddForceOnCollision::OnCollisionEnter(const Collision& collision) {
  if (!collision.other || !IsPlane(collision.other->Object()) || !_rigid) return;
  Ref<PlaneBehaviour> plane = LoadedPlane();
  if (!plane) return;
  Vec3 direction = plane->Direction();
  // Pushes the way the plane flies, not along the contact normal: direction (1, 0), velocity 4 and
  // the default 15 give (60, 0).
  _rigid->AddForce(Vec2(direction) * _forceOnCollision * plane->Velocity());
}

void BalloonAnimated::Pop() {
  if (_balloonAnimator) _balloonAnimator->SetTrigger(_popTrigger);
}

void BalloonAnimated::OnGesture(GestureType type, const Gesture& gesture) {
  if (type == GestureType::TouchStart && gesture.pickedObject == &Object()) Pop();
}

void BalloonAnimated::OnTriggerEnter(Collider& other) {
  if (!IsPlane(other.Object())) return;
  Ref<JellyMonsterMediator> jelly = JellyMonsterMediator::Instance;
  // A touch pops at once, but the plane pops the balloon only if the jelly monster, when there is
  // one, allows it.
  if (!jelly || jelly->canBalloonPop) Pop();
}

void BlotPlaintTrail::OnTriggerEnter(Collider& other) {
  if (!IsPlane(other.Object())) return;
  Signals::Get<Vehicles::Messaging::TrailColorChangeSignal>().Dispatch(paintColor);
}

void CandyTrainAnimation::OnEnable() {
  if (!_trainAnimator) return;
  _trainAnimator->Rebind();
  // Draws from 0 up cover two of the three units in the range and give 1; those below give -1.
  _trainAnimator->SetInt(StartSide, Random::Range(-1.0f, 2.0f) >= 0 ? 1 : -1);
}

void FlipSpawnedObject::OnCreate() {
  if (!_flippingObject) _flippingObject = &Object();
  // Must be saved before the first Flip, as OnDisable puts this scale back; otherwise a reused
  // object would stay mirrored.
  _startScale = _flippingObject->LocalScale();
}

// Negates x on the current scale, so a second call while the plane still flies left turns the
// object back: 2 becomes -2, then 2. A direction of exactly 0 counts as right.
void FlipSpawnedObject::Flip() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  if (!plane || !_flippingObject) return;
  _direction = plane->Direction().x;
  if (_direction >= 0) return;
  Vec3 scale = _flippingObject->LocalScale();
  _flippingObject->SetLocalScale({-scale.x, scale.y, scale.z});
}

void FlipSpawnedObject::OnDisable() {
  if (_flippingObject) _flippingObject->SetLocalScale(_startScale);
}

namespace Pigeon {

void PigeonController::OnCreate() {
  if (!_pigeonAnimator) _pigeonAnimator = GetComponent<Animator>();
}

void PigeonController::OnTap() {
  if (_isTriggered) return;
  _isTriggered = true;
  if (_pigeonAnimator) _pigeonAnimator->SetTrigger(TapTrigger);
}

void PigeonController::OnGesture(GestureType type, const Gesture& gesture) {
  if (type == GestureType::Tap && gesture.pickedObject == &Object()) OnTap();
}

}  // namespace Pigeon

void PlayParticles::OnCreate() {
  // all_of is true for an empty list, hence the separate test. One null entry bars the whole set,
  // which lets PlayAllParticles call each without checking.
  _canPlay = !_particles.empty() &&
             std::ranges::all_of(_particles, [](const Ref<ParticleSystem>& p) { return !!p; });
}

void PlayParticles::PlayAllParticles() {
  if (!_canPlay) return;
  for (const Ref<ParticleSystem>& particles : _particles) particles->Play();
}

void RandomEnvironment::OnFirstFrame() {
  if (versions.empty()) return;
  int drawn = Random::Range(0, static_cast<int>(versions.size()));
  for (const Ref<SceneObject>& version : versions) {
    if (version) version->SetActive(false);
  }
  if (versions[drawn]) versions[drawn]->SetActive(true);
}

void PlayIdleSound::OnEnable() {
  if (_running) return;
  _canPlay = true;
  _running = true;
  StartRoutine(Loop());
}

// Stopping the routine cuts Loop at its wait, so its last line is not reached; _running must be
// cleared here or the next OnEnable would return early.
void PlayIdleSound::OnDisable() {
  StopRoutines();
  _running = false;
  _canPlay = false;
}

Task<> PlayIdleSound::Loop() {
  while (_canPlay) {
    if (_sound) {
      if (_ownAudioSource) {
        _sound->PlaySoundByOwnAudioSourceById(_idleSoundIndex);
      } else {
        _sound->PlayOneClipUsingAudioPoolingByIndex(_idleSoundIndex);
      }
    }
    co_await Seconds(_duration);
  }
  _running = false;
}

float PlaySoundOnHit::GetVolume(float maxVolume) const {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  if (!plane) return maxVolume;
  float d = glm::distance(Vec2(Object().Position()), Vec2(plane->Object().Position()));
  // With a maxVolume of 0.8, 5 units give 10 / 5 = 2, capped to 0.8, and 20 units give 0.5. The
  // first test avoids dividing by zero when both share a position.
  return d <= 0 ? maxVolume : std::min(maxVolume, 10 / d);
}

void PlaySoundOnHit::OnFirstFrame() {
  if (!_soundScript) Log::Info("No sound file specified.");
  if (_idle.thisEnabled) {
    _idleLoop.Stop();
    _idleLoop = StartRoutine(Loop(&_idle));
  }
}

void PlaySoundOnHit::OnEnable() {
  if (trigger) {
    // The first frame starts the idle loop.
    trigger = false;
    return;
  }
  if (_idle.thisEnabled) {
    _idleLoop.Stop();
    _idleLoop = StartRoutine(Loop(&_idle));
  }
}

void PlaySoundOnHit::OnDisable() {
  _idleLoop.Stop();
  _stayLoop.Stop();
}

void PlaySoundOnHit::PlayHit() {
  if (_onHit.thisEnabled) _onHit.PlaySound(_soundScript, GetVolume(_onHit.maxVolume));
}

void PlaySoundOnHit::OnCollisionEnter(const Collision& collision) {
  if (collision.other && IsPlane(collision.other->Object())) PlayHit();
}

void PlaySoundOnHit::OnTriggerEnter(Collider& other) {
  if (!IsPlane(other.Object())) return;
  PlayHit();
  if (_onStay.thisEnabled) {
    // Ends the earlier loop first, so a second entry without an exit does not layer two.
    _stayLoop.Stop();
    _stayLoop = StartRoutine(Loop(&_onStay));
  }
}

void PlaySoundOnHit::OnTriggerExit(Collider& other) {
  if (!IsPlane(other.Object())) return;
  if (_onExit.thisEnabled) _onExit.PlaySound(_soundScript, GetVolume(_onExit.maxVolume));
  if (_onStay.thisEnabled) _stayLoop.Stop();
}

// Runs until its handle is stopped. The volume is worked out anew each round, so it follows the
// plane's distance.
Task<> PlaySoundOnHit::Loop(Parameters* set) {
  while (true) {
    set->PlaySound(_soundScript, GetVolume(set->maxVolume));
    // A set without a pause would play every frame: it waits at least one.
    if (set->soundDelay > 0) {
      co_await Seconds(set->soundDelay);
    } else {
      co_await NextFrame();
    }
  }
}

}  // namespace Planes
