/*
 * Ties small car and garage effects to component life cycle hooks and to the load events of
 * ScenesManager. Components look up their neighbours in OnFirstFrame, and those that listen for
 * events add a handler in one hook and remove the same handler in the opposite one, so the pairs
 * have to stay matched. Work that lasts longer than one call runs in a Task member, which is
 * stopped before a new task is stored in it. References to animators, bodies and scene objects may
 * be empty and are tested before use.
 */
#include "games/cars/props/CarProps.h"

#include <algorithm>
#include <cmath>

#include "analytics/AppTrackZolt.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/LineRenderer.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

void Cave::OnFirstFrame() { _animator = GetComponent<engine::Animator>(); }

void Cave::EnterCave() {
  // Both flags are written in either call, so exactly one is true afterwards. Setting just the
  // true one would leave both true once a car had entered and left.
  if (!_animator) return;
  _animator->SetBool("ShouldFadeOut", true);
  _animator->SetBool("ShouldFadeIn", false);
}

void Cave::ExitCave() {
  if (!_animator) return;
  _animator->SetBool("ShouldFadeOut", false);
  _animator->SetBool("ShouldFadeIn", true);
}

void Cave::RebindBatsAnimators() {
  for (const Ref<engine::Animator>& bat : batAnimators) {
    if (bat) bat->Rebind();
  }
}

// The handler is held only while the component is enabled, so a garage load that happens while it
// is disabled does not reset the wash car.
void CityWashCar::OnEnable() { ScenesManager::OnGarageLoad.Add(this, &CityWashCar::ResetObjects); }

void CityWashCar::OnDisable() {
  ScenesManager::OnGarageLoad.Remove(this, &CityWashCar::ResetObjects);
}

void CityWashCar::ResetObjects() {
  if (animationObject) animationObject->SetActive(true);
  if (defaultObject) defaultObject->SetActive(false);
}

void DisableObjectsInScene::OnEnable() {
  ScenesManager::OnLoadingDone.Add(this, &DisableObjectsInScene::OnSceneChanged);
  // A car is first shown after its garage has loaded: it takes the scene's state at once.
  OnSceneChanged();
}

void DisableObjectsInScene::OnDisable() {
  ScenesManager::OnLoadingDone.Remove(this, &DisableObjectsInScene::OnSceneChanged);
}

void DisableObjectsInScene::OnSceneChanged() {
  // One answer serves the whole list. Outside the named scene the objects are actively switched
  // on, so one that other code had hidden shows again after the next load.
  bool hide = ScenesManager::CurrentSceneName() == scenesName;
  for (const Ref<SceneObject>& object : objectsShouldDisable) {
    if (object) object->SetActive(!hide);
  }
}

void MapScene::OnFirstFrame() {
  AppTrackZolt::Current().SendEventVehicle("vehicles_ingame_scene_open", "Map");
}

void Pigeon::OnFirstFrame() {
  _pigeonAnimator = GetComponent<engine::Animator>();
  if (_pigeonAnimator) _pigeonAnimator->Rebind();
}

void Pigeon::Reset() {
  if (!_pigeonAnimator) return;
  _pigeonAnimator->Rebind();
  // This class has no call that enables the animator again; whoever wants the pigeon to move after
  // Reset has to do that.
  _pigeonAnimator->SetEnabled(false);
}

void AnimatorEnable::OnFirstFrame() {
  if (!ScenesManager::instance) return;
  // The scene is looked at once, on the first frame: "Garage_A" gives false and stops the
  // animator, "Map" gives true. Without a scenes manager the animator keeps the state it has.
  SetEnabledObjects(!ScenesManager::CurrentSceneName().starts_with("Garage_"));
}

void AnimatorEnable::SetEnabledObjects(bool enable) {
  if (animator) animator->SetEnabled(enable);
}

void AntennaBody::OnFirstFrame() {
  // Both ends are required. If one is absent the component switches itself off and never fetches
  // the line renderer, which also makes OnLateFrame return early.
  if (!_top) {
    Log::Warning("Set top of antenna");
    SetEnabled(false);
    return;
  }
  if (!_mount) {
    Log::Warning("Set mount of antenna");
    SetEnabled(false);
    return;
  }
  _lineRenderer = GetComponent<engine::LineRenderer>();
  // OnLateFrame writes world positions, so the line must not be moved a second time by the
  // object's own transform.
  if (_lineRenderer) _lineRenderer->SetWorldSpace(true);
}

void AntennaBody::OnLateFrame() {
  if (!_lineRenderer || !_top || !_mount) return;
  _lineRenderer->Points() = {_top->Position(), _mount->Position()};
}

void ConcreteMixerCar::OnFirstFrame() { _animator = GetComponent<engine::Animator>(); }

void ConcreteMixerCar::Tap() {
  if (_animator) _animator->SetTrigger(_trigger);
}

void DeactivatingLight::OnCreate() {
  // Without lights nothing is subscribed, yet OnDestroy still calls Remove. The handlers stay in
  // place while the component is disabled, as they are tied to creation and destruction.
  if (!_lights) return;
  ScenesManager::OnGarageLoaded.Add(this, &DeactivatingLight::DisableLight);
  ScenesManager::OnTrackLoaded.Add(this, &DeactivatingLight::EnableLight);
}

void DeactivatingLight::OnDestroy() {
  ScenesManager::OnGarageLoaded.Remove(this, &DeactivatingLight::DisableLight);
  ScenesManager::OnTrackLoaded.Remove(this, &DeactivatingLight::EnableLight);
}

void DeactivatingLight::DisableLight() {
  if (_lights) _lights->SetActive(false);
}

void DeactivatingLight::EnableLight() {
  if (_lights) _lights->SetActive(true);
}

void DrillAnimation::OnEnable() { EnableOffset(); }

void DrillAnimation::EnableOffset() {
  // With a scenes manager present, a scene other than the Christmas one leaves mask and drill as
  // they are; DisableOffset is the call that brings the mask back. Without a manager the drill is
  // shown.
  if (ScenesManager::instance && !ScenesManager::IsChristmasScene()) return;
  if (mask) mask->SetActive(false);
  if (drill) drill->SetActive(true);
}

void DrillAnimation::DisableOffset() {
  if (mask) mask->SetActive(true);
  if (drill) drill->SetActive(false);
}

void DrillAnimation::OnFrame() {
  if (!_material || !drill || !drill->IsActive()) return;
  // The offset is a step per frame, not per second: with x at 0.01, sixty frames scroll the
  // texture by 0.6.
  _material->SetTextureOffset(_material->TextureOffset() + offset);
}

void OnRoadParticles::OnFirstFrame() {
  _carWheel = CarWheel::instance;
  if (_carWheel) _carWheel->isSkiing = _isSkids;
  _count = static_cast<int>(_particles.size());
  ScenesManager::OnTrackLoaded.Add(this, &OnRoadParticles::InvokeParticles);
  ScenesManager::OnGarageLoad.Add(this, &OnRoadParticles::DisableEmission);
  // Records that the handlers went in, because OnDestroy can come before a first frame has ever
  // run.
  _subscribed = true;
  // Already on a track when the car first runs: the dust starts now.
  if (ScenesManager::IsTrack()) InvokeParticles();
}

void OnRoadParticles::OnDestroy() {
  if (!_subscribed) return;
  ScenesManager::OnTrackLoaded.Remove(this, &OnRoadParticles::InvokeParticles);
  ScenesManager::OnGarageLoad.Remove(this, &OnRoadParticles::DisableEmission);
}

void OnRoadParticles::InvokeParticles() {
  if (_isSkids && ScenesManager::IsChristmasScene()) {
    DisableEmission();
    return;
  }
  // The old poll is stopped first, so a second track load replaces it. Wheel contact is then
  // checked about ten times a second.
  _repeat.Stop();
  _repeat = CallEvery(0.1f, 0.1f, &OnRoadParticles::EnableEmission);
}

void OnRoadParticles::SetEmitting(bool on) {
  for (const Ref<engine::ParticleSystem>& particles : _particles) {
    if (particles) particles->SetEmitting(on);
  }
}

// Despite the name this also turns emission off: each poll copies the wheel contact to the
// emitters, so a car in the air, or no car at all, gives false.
void OnRoadParticles::EnableEmission() { SetEmitting(_carWheel && _carWheel->CheckWheelOnRoad()); }

void OnRoadParticles::DisableEmission() {
  SetEmitting(false);
  // Without this stop the next poll would switch the emitters on again as soon as a wheel touched
  // the road.
  _repeat.Stop();
}

void TrolleyReset::OnFirstFrame() {
  // The pose of the first frame becomes the home pose. Position and scale are kept in local space
  // and rotation through Rotation(), and ResetTrolley writes them back through the matching
  // setters.
  _localPosition = Object().LocalPosition();
  _rotation = Object().Rotation();
  _localScale = Object().LocalScale();
  ScenesManager::OnGarageLoad.Add(this, &TrolleyReset::ResetTrolley);
  _subscribed = true;
}

void TrolleyReset::OnDestroy() {
  if (_subscribed) ScenesManager::OnGarageLoad.Remove(this, &TrolleyReset::ResetTrolley);
}

void TrolleyReset::ResetTrolley() {
  Object().SetLocalPosition(_localPosition);
  Object().SetRotation(_rotation);
  Object().SetLocalScale(_localScale);
  if (auto body = GetComponent<Body>()) {
    // A trolley still rolling at the reset would otherwise carry its speed away from the restored
    // place.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

void WaterCarScript::OnFirstFrame() {
  if (auto drive = Object().GetComponentInParent<CarWheel>(Search::All)) _body = drive->rb2d;
}

void WaterCarScript::OnEnable() {
  EndOfRace::DisableComponents.Add(this, &WaterCarScript::DisableAnimator);
  ScenesManager::OnGarageLoaded.Add(this, &WaterCarScript::DisableAnimator);
  ScenesManager::OnTrackLoaded.Add(this, &WaterCarScript::EnableAnimator);
}

void WaterCarScript::OnDisable() {
  EndOfRace::DisableComponents.Remove(this, &WaterCarScript::DisableAnimator);
  ScenesManager::OnGarageLoaded.Remove(this, &WaterCarScript::DisableAnimator);
  ScenesManager::OnTrackLoaded.Remove(this, &WaterCarScript::EnableAnimator);
}

void WaterCarScript::EnableAnimator() {
  // Keeps a single loop alive when several track loads follow one another.
  _animateFish.Stop();
  _animateFish = StartRoutine(AnimateFish());
}

// Ends the polling only; IsMoving keeps the last value written.
void WaterCarScript::DisableAnimator() { _animateFish.Stop(); }

Task<> WaterCarScript::AnimateFish() {
  co_await engine::Seconds(2);
  for (;;) {
    Ref<CarWheel> drive = Object().GetComponentInParent<CarWheel>(Search::All);
    // Speed counts in both directions: -3 is moving, 1.5 is not unless the car is being dragged.
    // The wheel is looked up on each pass, so one that joins the parents later is found too.
    bool moving = (_body && std::abs(_body->Velocity().x) > 2) || (drive && drive->isDragging());
    if (_animator) _animator->SetBool("IsMoving", moving);
    co_await engine::Seconds(0.5);
  }
}

void CarVelocityAnimation::OnFirstFrame() {
  _animator = GetComponent<engine::Animator>();
  _body = Object().GetComponentInParent<Body>(Search::All);
}

void CarVelocityAnimation::OnEnable() {
  // Enabling only subscribes. The routine starts at the next track load, or when EnableAnimator is
  // called directly.
  ScenesManager::OnTrackLoaded.Add(this, &CarVelocityAnimation::EnableAnimator);
}

void CarVelocityAnimation::OnDisable() {
  ScenesManager::OnTrackLoaded.Remove(this, &CarVelocityAnimation::EnableAnimator);
  _routine.Stop();
}

void CarVelocityAnimation::OnDestroy() { _routine.Stop(); }

void CarVelocityAnimation::EnableAnimator() {
  _routine.Stop();
  _routine = StartRoutine(Velocity());
}

void CarVelocityAnimation::DisableAnimation() { _routine.Stop(); }

Task<> CarVelocityAnimation::Velocity() {
  for (;;) {
    // This wait is also what hands control back; without it the endless loop would never return.
    co_await engine::EndOfFrame();
    if (!_body) _body = Object().GetComponentInParent<Body>(Search::All);
    float vx = _body ? _body->Velocity().x : 0;
    // With maxVelocity 30 and no offset, a speed of 15 gives 0.5, 45 is cut to 1 and -10 to 0. An
    // offset of 0.5 leaves room for reversing: -6 gives 0.3. maxVelocity must not be zero.
    _currentVelocity = std::clamp(vx / maxVelocity + animationOffset, 0.f, 1.f);
    if (_animator) _animator->SetFloat(parameter, _currentVelocity);
  }
}

}  // namespace Cars
