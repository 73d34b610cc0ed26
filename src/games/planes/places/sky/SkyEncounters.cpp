/*
 * Runs five meetings in the sky: lightning that takes away the steering, a spout that lifts the
 * plane, a small cloud that rides along, a character that flies ahead and a jumping penguin. They
 * share no state with each other. The thunder cloud and the whale take control of the plane and
 * have to give it back when they finish or are switched off, so `_steered` and `_holding` record
 * that it is held and are cleared at the release. The other three leave the plane's controls
 * alone.
 */
#include "games/planes/places/sky/SkyEncounters.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "games/planes/places/PlaceSeams.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"

namespace Planes {

namespace {

constexpr std::string_view PlayerTag = "Player";

// The hit trigger of `plane`, which leaves the plane's tree once it flies.
Ref<PlaneHitTrigger> HitTriggerOf(const Ref<PlaneBehaviour>& plane) {
  if (!plane) return nullptr;
  // The trigger cannot be looked up under the plane, so it is matched by its link back to the
  // plane. The first match wins, and no match gives null.
  for (const Ref<PlaneHitTrigger>& hit : FindComponents<PlaneHitTrigger>(Search::All)) {
    if (hit->planeBehaviour == plane) return hit;
  }
  return nullptr;
}

// Held by nobody else: neither parked nor moved by another place.
bool IsFree(const PlaneBehaviour& plane) {
  return plane.Mode() != PlaneMode::None && plane.Mode() != PlaneMode::Slave;
}

}  // namespace

// --- The thunder cloud ---

void ThunderCloudController::OnFirstFrame() {
  _planeHitTrigger = HitTriggerOf(LoadedPlane());
  // Stored before a strike moves this object under the plane. Release and Restart use it as the
  // way home, and OnFrame takes its loss as the end.
  if (!_mainParent) _mainParent = Object().Parent();
  if (_particleSystem) {
    if (_planeHitTrigger) {
      int layer = _planeHitTrigger->Object().Layer();
      _planeCollisionLayer = Layers::NameOf(layer);
      _particleSystem->collides = true;
      _particleSystem->collidesWith = LayerMask::Only(layer);
    }
    // Removing before adding keeps a single subscription if this runs more than once.
    _particleSystem->Collided.Remove(this, &ThunderCloudController::OnBoltHit);
    _particleSystem->Collided.Add(this, &ThunderCloudController::OnBoltHit);
  }
  PlaneLandingController::onLanding.Remove(this, &ThunderCloudController::GiveBack);
  PlaneLandingController::onLanding.Add(this, &ThunderCloudController::GiveBack);
}

void ThunderCloudController::OnFrame() {
  // Its cloud went with its scene while the lightning rode on the kept plane.
  if (!_mainParent) {
    GiveBack();
    Object().Destroy();
  }
}

void ThunderCloudController::OnDisable() { GiveBack(); }

void ThunderCloudController::OnDestroy() {
  if (_particleSystem) _particleSystem->Collided.RemoveAllOf(this);
  PlaneLandingController::onLanding.RemoveAllOf(this);
}

void ThunderCloudController::OnBoltHit(SceneObject& hit) {
  if (hit.Tag() != PlayerTag) return;
  _plane = &hit;
  ControlLoss();
}

void ThunderCloudController::ControlLoss() {
  // Works as a one-strike latch: once it is set, later bolts neither stun the hero again nor
  // restart the loss of control.
  if (_isGoodCloud) return;
  if (!_planeHitTrigger) _planeHitTrigger = HitTriggerOf(LoadedPlane());
  if (!_plane && _planeHitTrigger) _plane = &_planeHitTrigger->Object();
  _isGoodCloud = true;
  PlayEffects();
  PlaySound(ThunderClip);
  SetParentForFollowingParticles(_plane);
  _disablingPlane.Stop();
  Ref<PlaneBehaviour> plane = _planeHitTrigger ? _planeHitTrigger->planeBehaviour : LoadedPlane();
  if (plane) _disablingPlane = StartRoutine(TakeSteering(plane));
}

Task<> ThunderCloudController::TakeSteering(Ref<PlaneBehaviour> plane) {
  // Recorded before the wait, so that GiveBack can release the same plane if a landing or a
  // switch-off cuts the wait short.
  _steered = plane;
  plane->DisablePlane(PlaneMode::Autopilot, ControlLossVelocity);
  co_await Seconds(ControlLossSeconds);
  Release();
}

void ThunderCloudController::GiveBack() {
  // The routine is stopped here and not in Release, because the routine itself ends by calling
  // Release.
  _disablingPlane.Stop();
  Release();
}

void ThunderCloudController::Release() {
  // Emptying `_steered` as it is read lets the release happen once: whichever of the timer, a
  // landing or a switch-off comes first does it, and the others return below.
  Ref<PlaneBehaviour> plane = std::exchange(_steered, nullptr);
  if (!plane) return;
  // A landing that began meanwhile has the plane now.
  if (plane->Mode() == PlaneMode::Autopilot) plane->EnablePlane(PlaneMode::Manual, true);
  SetParentForFollowingParticles(_mainParent);
  if (_lightningsFollow) _lightningsFollow->Stop();
}

void ThunderCloudController::PlayEffects() {
  PlayingHeroAnimation::InvokeHeroAnimationReaction(Vehicles::HeroAnimationType::Stun);
  if (_lightningsFollow) _lightningsFollow->Play();
}

void ThunderCloudController::PlaySound(int index) {
  if (_sound) _sound->PlaySoundClip(index);
}

void ThunderCloudController::SetParentForFollowingParticles(Ref<SceneObject> parent) {
  if (!parent) return;
  Object().SetParent(parent, Keep::Local);
  float halfWidth = 0;
  // The lightning sits half the collider's width to the side of its new parent: bounds from x 2 to
  // x 6 give a local x of 2, and a parent with no collider gives 0. Its local y and z are kept.
  if (Ref<Collider> collider = parent->GetComponent<Collider>()) {
    Bounds bounds = collider->WorldBounds();
    halfWidth = (bounds.max.x - bounds.min.x) * 0.5f;
  }
  Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({halfWidth, at.y, at.z});
}

void ThunderCloudController::Restart() { SetParentForFollowingParticles(_mainParent); }

// --- The whale ---

void WhalePlane::OnFirstFrame() {
  _plane = LoadedPlane();
  SetSpray(false);
}

// Killing the tween drops its completion step and with it the usual PlaneExit, so the plane is
// released here instead, and only if the whale held it.
void WhalePlane::OnDisable() {
  KillTweens();
  // Switched off mid-lift or mid-toss (its block went round): the plane flies on by itself.
  bool held = std::exchange(_holding, false);
  _planeOnFountain = _jumping = false;
  if (held && _plane) _plane->EnablePlane(PlaneMode::Autopilot, false);
}

void WhalePlane::SetSpray(bool on) {
  if (_particle) _particle->SetEmitting(on);
}

void WhalePlane::PlaneEnter() {
  if (!_plane) _plane = LoadedPlane();
  // A plane in mode None or Slave is left to whoever holds it, and a second entry during a lift or
  // toss does nothing.
  if (_planeOnFountain || !_plane || !IsFree(*_plane)) return;
  _planeOnFountain = true;
  _holding = true;
  _plane->DisablePlane(PlaneMode::Slave);
  // Three cases: a plane less than NearTop below the top, or higher, is tossed straight up, as it
  // is when no top is set; a spout without power lets it go; otherwise it is lifted frame by
  // frame.
  if (!_topFountain || _plane->Object().Position().y > _topFountain->Position().y - NearTop) {
    JumpPlane();
  } else if (_fountainPower <= 0) {
    // A spout with no power lifts nothing: the plane goes on at once.
    _planeOnFountain = false;
    PlaneExit();
  } else {
    SetSpray(true);
    ForcePlane();
  }
}

void WhalePlane::JumpPlane() {
  if (!_plane) return;
  _jumping = true;
  _tween.Kill();
  Ref<SceneObject> body = &_plane->Object();
  _tween =
      Tweens::MoveY(body, body->Position().y + _jumpHeight, JumpSeconds).OnComplete(this, [this] {
        // Both flags have to fall before PlaneExit, which returns at once while either is set.
        _planeOnFountain = false;
        _jumping = false;
        PlaneExit();
      });
}

void WhalePlane::ForcePlane() {
  if (_jumping || _lifting) return;
  _lifting = true;
}

void WhalePlane::OnFrame() {
  if (_lifting) Lift();
}

void WhalePlane::Lift() {
  if (!_planeOnFountain || !_plane || !_topFountain) {
    _lifting = false;
    return;
  }
  SceneObject& body = _plane->Object();
  Vec3 at = body.Position();
  if (_particle) {
    _particle->Object().SetPosition({at.x, at.y - SprayBelowPlane, 0});
    _particle->velocity.x = _plane->Direction().x < 0 ? SpraySwing : -SpraySwing;
  }
  _plane->SetVelocity(0);
  Vec3 top = _topFountain->Position();
  float target = top.y + _jumpHeight + NearTop;
  float power = std::clamp(_fountainPower, 0.0f, 1.0f);
  // Each frame covers the fraction `power` of the way that is left: at 0.5, a plane 8 below the
  // target is 4, then 2, then 1 below it. At 1 it arrives in a single frame.
  float y = at.y + (target - at.y) * power;
  body.SetPosition({at.x + (top.x - at.x) * power, y, at.z});
  _plane->SetDirectionTarget({0, 1, 0});
  // Steps that shrink like this only creep up on the target, so the lift ends once the plane is
  // within NearTop of it, which is `_jumpHeight` above the fountain's top.
  _planeOnFountain = y < target - NearTop;
  if (!_planeOnFountain) {
    _lifting = false;
    PlaneExit();
  }
}

void WhalePlane::PlaneExit() {
  // Leaving the spout early changes nothing: the whale lets go once the plane is up.
  if (_planeOnFountain || _jumping || !_holding) return;
  // Lowered before the release, so that a further PlaneExit or an OnDisable finds nothing held and
  // does not enable the plane again.
  _holding = false;
  StopParticles();
  KillTweens();
  EnablePlane();
}

void WhalePlane::EnablePlane() {
  if (_plane) _plane->EnablePlane(PlaneMode::Autopilot, false);
}

void WhalePlane::StopParticles() { SetSpray(false); }

// Ends both ways of moving the plane, the toss tween and the per-frame lift, along with the spray.
// It does not give the plane back; PlaneExit and OnDisable do that after calling it.
void WhalePlane::KillTweens() {
  _tween.Kill();
  _lifting = false;
  StopParticles();
}

// --- The candy cloud ---

void CandyCloudController::OnFirstFrame() {
  _parentCloud = Object().Parent();
  _startPosition = Object().LocalPosition();
  _miniCloudCollider = GetComponent<Collider>();
  _planeBehaviour = LoadedPlane();
  if (miniCloudAnimator) miniCloudAnimator->SetKeepsStateWhenInactive(true);
  _started = true;
}

void CandyCloudController::OnFrame() {
  // Its big cloud went with its scene while it rode on the kept plane.
  if (_riding && !_parentCloud) Object().Destroy();
}

void CandyCloudController::OnDestroy() {
  _setParent.Kill();
  _autoUnParent.Stop();
}

void CandyCloudController::OnTriggerEnter(Collider& other) {
  // Until OnFirstFrame has stored the parent and the position there is no home to return to, so
  // earlier touches are dropped.
  if (!_started || other.Object().Tag() != PlayerTag) return;
  if (parentCloudAnimator) parentCloudAnimator->SetTrigger(Hit);
  _setParent.Kill();
  // On the game's time, like the ride's ten seconds.
  _setParent = Tweens::Sequence()
                   .AppendInterval(_setParentDelay)
                   .AppendCall(this, &CandyCloudController::SetPlaneAsParent);
  _autoUnParent.Stop();
  _autoUnParent = StartRoutine(AutoUnParent());
}

void CandyCloudController::SetPlaneAsParent() {
  if (!_planeBehaviour) _planeBehaviour = LoadedPlane();
  if (!_planeBehaviour) return;
  Object().SetParent(&_planeBehaviour->Object(), Keep::Local);
  Vec2 offset = _miniCloudCollider ? _miniCloudCollider->Offset() : Vec2(0);
  Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({-offset.x, -offset.y, at.z});
  _riding = true;
  if (miniCloudAnimator) {
    miniCloudAnimator->SetBool(IsParented, true);
    miniCloudAnimator->ResetTrigger(Hit);
  }
  SetEmission(true);
}

Task<> CandyCloudController::AutoUnParent() {
  // Lowered at once, so that a flag left from an earlier ride does not end this one early.
  if (miniCloudAnimator) miniCloudAnimator->SetBool(AutoDisconnect, false);
  co_await Seconds(_autoUnparentDelay);
  // Nothing is detached here: the flag only informs the animator, and the cloud stays on the plane
  // until UnParent is called.
  if (miniCloudAnimator) miniCloudAnimator->SetBool(AutoDisconnect, true);
}

void CandyCloudController::UnParent() {
  _autoUnParent.Stop();
  _setParent.Kill();
  SetEmission(false);
  TakeHome();
  if (miniCloudAnimator) miniCloudAnimator->SetBool(IsParented, false);
}

void CandyCloudController::TakeHome() {
  _riding = false;
  if (!_parentCloud) return;
  Object().SetParent(_parentCloud, Keep::Local);
  Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({_startPosition.x, _startPosition.y, at.z});
}

void CandyCloudController::SetEmission(bool on) {
  if (miniCloudParticleSystem) miniCloudParticleSystem->SetEmitting(on);
}

void CandyCloudController::DestroyClouds() { Object().Destroy(); }

// --- The follower ---

void FollowerCharacter::OnFirstFrame() { ShowArt(false); }

void FollowerCharacter::OnEnable() {
  // Taken before a flight can mirror the character, so that DisableObject has the unmirrored scale
  // to put back.
  if (_followerObject) _startScale = _followerObject->LocalScale();
  if (_collider) _collider->SetEnabled(true);
  ShowArt(false);
}

void FollowerCharacter::OnDestroy() {
  _follow.Kill();
  _volume.Kill();
}

void FollowerCharacter::ShowArt(bool on) {
  if (_followerObject) _followerObject->SetActive(on);
  if (_followerObjectParent) _followerObjectParent->SetActive(on);
}

void FollowerCharacter::Follow() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  if (!plane || !_followerObjectParent) return;
  // One flight a pass: the trigger is back when the place comes round again.
  if (_collider) _collider->SetEnabled(false);
  Vec3 p = plane->Object().Position();
  _followerObjectParent->SetPosition({p.x, p.y + _offsetY, 0});
  ShowArt(true);
  SetPaths(p);
  _follow.Kill();
  _follow = Tweens::Path(_followerObjectParent, _paths, _followingTime, _pathType)
                .Ease(Ease::Linear)
                .OnComplete(this, &FollowerCharacter::DisableObject);
}

void FollowerCharacter::SetPaths(Vec3 p) {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  // A plane with no sideways direction, or no plane at all, counts as heading right.
  float s = !plane || plane->Direction().x >= 0 ? 1.0f : -1.0f;
  if (s < 0 && _followerObject) {
    Vec3 scale = _followerObject->LocalScale();
    _followerObject->SetLocalScale({-scale.x, scale.y, scale.z});
  }
  Vec3 first{p.x + AheadOfPlane * s, p.y, 0};
  Vec3 second = first + Vec3(s * _followingDistance, 0, 0);
  _paths = {first, second, second + Vec3(s * _offsetY, _offsetY, 0)};
}

void FollowerCharacter::DisableObject() {
  // This serves as the flight's normal end and as the switch-off, where the flight may still be
  // running and would go on moving a hidden character.
  _follow.Kill();
  ShowArt(false);
  if (_followerObject) _followerObject->SetLocalScale(_startScale);
  FadeVolume(0);
  if (_animator) _animator->Rebind();
}

void FollowerCharacter::FadeVolume(float volume) {
  if (volume < 0 || volume > 1 || !_audioSource) return;
  if (volume > 0.1f) {
    _audioSource->SetVolume(0);
    _audioSource->Play();
  }
  _volume.Kill();
  _volume =
      Tweens::To(_audioSource, &AudioSource::Volume, &AudioSource::SetVolume, volume, FadeSeconds)
          .OnComplete(this, [this, volume] {
            if (volume < 0.1f && _audioSource) _audioSource->Stop();
          });
}

// --- The penguin slide ---

namespace PenguinSlide {

void PenguinSlideJump::OnCreate() {
  _body = GetComponent<Body>();
  _collider = GetComponent<Collider>();
  _animator = GetComponent<Animator>();
  _startPosition = Object().LocalPosition();
  _startRotation = Object().LocalRotation();
}

void PenguinSlideJump::OnDestroy() { _rotate.Kill(); }

void PenguinSlideJump::OnDisable() {
  // Switched off mid-jump: it is back on its slide when its place comes round again.
  if (_jumping) ResetJumper();
}

float PenguinSlideJump::GetRandomForce() const {
  return Random::Range(minForce, std::max(minForce, maxForce));
}

void PenguinSlideJump::SwitchBodyType(bool dynamic) {
  if (_body) _body->SetType(dynamic ? BodyType::Dynamic : BodyType::Kinematic);
}

void PenguinSlideJump::PenguinJump() {
  _jumping = true;
  if (_collider) _collider->SetEnabled(true);
  // A running animator could move the penguin against the physics. ResetJumper switches it on
  // again.
  if (_animator) _animator->SetEnabled(false);
  if (_body) {
    // The push follows the penguin's own up, flattened to x and y: turned 90 degrees to the left,
    // (0, 1) becomes (-1, 0).
    Vec3 up = Object().Rotation() * Vec3(0, 1, 0);
    _body->AddImpulse(Vec2(up) * GetRandomForce());
  }
  Ref<SceneObject> self = &Object();
  _rotate.Kill();
  _rotate = Tweens::Sequence()
                .AppendInterval(RotateDelay)
                .Append(Tweens::LocalRotate(self, {0, 0, LandedAngle}, RotateSeconds));
}

void PenguinSlideJump::OnTriggerEnter(Collider& other) {
  // The copies lying in the snow keep this component, switched off.
  if (!IsEnabled()) return;
  if (_snowCollider && &other == _snowCollider.Get()) Land();
}

void PenguinSlideJump::StandStill() {
  _rotate.Kill();
  SwitchBodyType(false);
  if (_body) {
    _body->SetVelocity({0, 0});
    _body->SetAngularVelocity(0);
  }
  if (_collider) _collider->SetEnabled(false);
}

void PenguinSlideJump::ResetJumper() {
  _jumping = false;
  StandStill();
  if (_animator) _animator->Rebind();
  // Its animation moves it from where it rests.
  Object().SetLocalPosition(_startPosition);
  Object().SetLocalRotation(_startRotation);
  if (_animator) {
    _animator->ResetTrigger(Hit);
    _animator->SetEnabled(true);
  }
}

void PenguinSlideJump::Land() {
  // Stopped before the copy is made, so that the copy is taken from a penguin at rest with its
  // collider off.
  StandStill();
  SceneObject& self = Object();
  Ref<SceneObject> fallen = Instantiate(
      &self, {.parent = self.Parent(), .position = self.Position(), .rotation = self.Rotation()});
  if (fallen) {
    // The copy only lies there.
    if (auto copy = fallen->GetComponent<PenguinSlideJump>()) copy->SetEnabled(false);
    if (auto animator = fallen->GetComponent<Animator>()) {
      // The jump switched the animator off, and the copy is made before ResetJumper turns it back
      // on, so the copy's own has to be enabled before it can play.
      animator->SetEnabled(true);
      animator->Play(FellDown);
    }
    _penguins.push(fallen);
  }
  ResetJumper();
}

void PenguinSlideJump::DisableAllPenguins() {
  while (!_penguins.empty()) {
    // A copy may already be gone, for instance with its parent; its entry is then simply dropped.
    if (Ref<SceneObject> fallen = _penguins.top()) fallen->Destroy();
    _penguins.pop();
  }
}

}  // namespace PenguinSlide
}  // namespace Planes
