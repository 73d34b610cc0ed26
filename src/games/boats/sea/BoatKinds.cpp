/*
 * Switches parts of the boat on and off as scenes change. Apart from the speed zone, which works
 * through trigger calls, the components subscribe to signals on their first frame and unsubscribe
 * in `OnDestroy`, so no signal reaches a destroyed one. Those with work to do per frame or physics
 * step hold it behind a flag that `OnBoatsLoaded` sets and the start of a load clears. The two
 * particle components also take the sea from `BoatFloat` at that moment.
 */
#include "games/boats/sea/BoatKinds.h"

#include "core/signals/SceneTransition.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"

namespace Boats {

// The sand banks' tag, which the boat's rotation also reads.
const DeclaredTag SandTag(ConstantsBoat::sandTag);

void Headquarters::OnFirstFrame() {
  if (_headquarters.empty()) {
    // With nothing to switch, the component turns itself off and never subscribes.
    SetEnabled(false);
    return;
  }
  SceneTransition::OnMiniGameLoadStart.Add(this, &Headquarters::EnableHeadquarters);
  SceneTransition::OnBoatsLoaded.Add(this, &Headquarters::DisableHeadquarters);
}

void Headquarters::OnDestroy() {
  SceneTransition::OnMiniGameLoadStart.RemoveAllOf(this);
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
}

void Headquarters::EnableHeadquarters() {
  for (const auto& object : _headquarters)
    if (object) object->SetActive(true);
}

void Headquarters::DisableHeadquarters() {
  for (const auto& object : _headquarters)
    if (object && object->IsActive()) object->SetActive(false);
}

void TransformerBoatCollidersController::OnFirstFrame() {
  // The reverse of `Headquarters`: loaded boats switch the colliders on, the start of a mini-game
  // load switches them off. Until the first signal they keep the state they were set up with.
  SceneTransition::OnBoatsLoaded.Add(this, &TransformerBoatCollidersController::EnableColliders);
  SceneTransition::OnMiniGameLoadStart.Add(this,
                                           &TransformerBoatCollidersController::DisableColliders);
}

void TransformerBoatCollidersController::OnDestroy() {
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
  SceneTransition::OnMiniGameLoadStart.RemoveAllOf(this);
}

void TransformerBoatCollidersController::EnableColliders() {
  for (const auto& collider : _colliders)
    if (collider && !collider->IsEnabled()) collider->SetEnabled(true);
}

void TransformerBoatCollidersController::DisableColliders() {
  for (const auto& collider : _colliders)
    if (collider && collider->IsEnabled()) collider->SetEnabled(false);
}

void BathBoat::OnFirstFrame() {
  IslandShared::onOpenAction.Add(this, &BathBoat::OffParticle);
  IslandShared::onCloseAction.Add(this, &BathBoat::OnParticle);
}

void BathBoat::OnDestroy() {
  IslandShared::onOpenAction.RemoveAllOf(this);
  IslandShared::onCloseAction.RemoveAllOf(this);
}

void BathBoat::OffParticle() {
  if (_particle) _particle->Object().SetActive(false);
}

void BathBoat::OnParticle() {
  if (_particle) _particle->Object().SetActive(true);
}

void BoatWaterParticles::OnCreate() {
  _boat = Object().GetComponentInParent<BoatDrag>(Search::All);
}

void BoatWaterParticles::OnFirstFrame() {
  SceneTransition::OnSceneLoadStart.Add(this, &BoatWaterParticles::DisablePooling);
  SceneTransition::OnBoatsLoaded.Add(this, &BoatWaterParticles::InitializeParticles);
}

void BoatWaterParticles::OnDestroy() {
  SceneTransition::OnSceneLoadStart.RemoveAllOf(this);
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
}

void BoatWaterParticles::InitializeParticles() {
  if (!_waterParticles) return;
  _waterParticles->Object().SetActive(true);
  // Fetched anew at each voyage start; without a `BoatFloat` it is null, `OnFrame` then finds no
  // peak and the spray counts as above water.
  _water = BoatFloat::instance ? BoatFloat::instance->water : Ref<SeaSurface>();
  _canPool = true;
}

void BoatWaterParticles::DisablePooling() {
  _canPool = false;
  if (_waterParticles) _waterParticles->Object().SetActive(false);
}

void BoatWaterParticles::OnFrame() {
  if (!_canPool || !_waterParticles) return;
  ParticleSystem& spray = *_waterParticles;
  const Vec3 place = Object().Position();
  _waterPeak = _water ? _water->GetWaterPeak(place.x) : std::nullopt;
  _isUnderWater = _waterPeak && place.y < *_waterPeak;
  spray.rateOverDistance = _isUnderWater ? UnderWaterRate : 0;
  const float speed = _boat && _boat->Rigid() ? _boat->Rigid()->Velocity().x : 0;
  float x;
  // By default, speed 4 moves the emitter to x 2 with angle 5, and speed -4 to x -2 with angle -5.
  // From -1 to 1 the rate set above is replaced with 0 and the emitter stays where it was. A
  // missing boat or body counts as speed 0.
  if (speed > MovingSpeed) {
    x = _rightSidePositionX;
    spray.shapeAngle = ShapeTurn;
  } else if (speed < -MovingSpeed) {
    x = _leftSidePositionX;
    spray.shapeAngle = -ShapeTurn;
  } else {
    spray.rateOverDistance = 0;
    return;
  }
  SceneObject& object = spray.Object();
  object.SetLocalPosition({x, object.LocalPosition().y, 0});
}

void MotorShipParticles::OnFirstFrame() {
  SceneTransition::OnSceneLoadStart.Add(this, &MotorShipParticles::DisableSpread);
  SceneTransition::OnBoatsLoaded.Add(this, &MotorShipParticles::Initialize);
}

void MotorShipParticles::OnDestroy() {
  SceneTransition::OnSceneLoadStart.RemoveAllOf(this);
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
}

void MotorShipParticles::Initialize() {
  _water = BoatFloat::instance ? BoatFloat::instance->water : Ref<SeaSurface>();
  if (_underwaterParticles) _underwaterParticles->SetEmitting(false);
  _canSpread = true;
}

void MotorShipParticles::SwapParticles(bool value) {
  if (_surfaceParticles) _surfaceParticles->SetEmitting(!value);
  if (_underwaterParticles) _underwaterParticles->SetEmitting(value);
}

void MotorShipParticles::OnFrame() {
  if (!_canSpread || !_particleChangePosition) return;
  const Vec3 point = _particleChangePosition->Position();
  _waterPeak = _water ? _water->GetWaterPeak(point.x) : std::nullopt;
  // Holds the previous frame's state, so the emitters are swapped only on the frame when the point
  // crosses the surface. At y -0.5 with a peak of 0.2 the point is under water; with no peak it
  // counts as above.
  _needToSwitch = _isUnderWater;
  _isUnderWater = _waterPeak && point.y < *_waterPeak;
  if (_isUnderWater != _needToSwitch) SwapParticles(_isUnderWater);
}

void LoopSound::OnFirstFrame() {
  SceneTransition::OnMiniGameLoadStart.Add(this, &LoopSound::DisableSource);
  SceneTransition::OnBoatsLoaded.Add(this, &LoopSound::EnableSource);
}

void LoopSound::OnDestroy() {
  SceneTransition::OnMiniGameLoadStart.RemoveAllOf(this);
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
}

void LoopSound::DisableSource() {
  if (_source) {
    // Zeroed so that the next `EnableSource` fades in from silence instead of resuming at the old
    // pitch and volume.
    _source->SetPitch(0);
    _source->SetVolume(0);
    _source->SetEnabled(false);
  }
  _canPlay = false;
}

void LoopSound::EnableSource() {
  if (_source) {
    _source->SetEnabled(true);
    if (!_source->IsPlaying()) _source->Play();
  }
  _canPlay = true;
}

void LoopSound::OnPhysicsStep() {
  if (!_canPlay || !_source) return;
  // With a step of 0.02 s each step closes 2% of the gap: from 0 towards 0.5 the volume goes to
  // 0.01, then 0.0198. The clamp keeps a long step from overshooting the target.
  const float k = std::clamp(Time::PhysicsStepSeconds, 0.f, 1.f);
  _source->SetPitch(_source->Pitch() + (_targetPitch - _source->Pitch()) * k);
  _source->SetVolume(_source->Volume() + (_targetVolume - _source->Volume()) * k);
}

void ChangeBoatSpeed::OnFirstFrame() {
  // Read once here, not on entry to the zone; this is the value that `OnTriggerExit` puts back.
  if (BoatFloat::instance) _initForceFactor = BoatFloat::instance->ForceFactor();
}

void ChangeBoatSpeed::OnTriggerStay(Collider& other) {
  if (other.Object().Tag() != "Boat" || !BoatFloat::instance) return;
  // Looked up on every stay call, so reaching or leaving sand inside the zone changes the push,
  // between 120 and 200 by default. With no current boat the off-sand value applies.
  BoatDrag* boat = BoatDrag::Current();
  BoatFloat::instance->SetForceFactor(boat && boat->onSand ? _onSandForceFactor : _forceFactor);
}

void ChangeBoatSpeed::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() != "Boat" || !BoatFloat::instance) return;
  BoatFloat::instance->SetForceFactor(_initForceFactor);
}

}  // namespace Boats
