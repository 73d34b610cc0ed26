#include "games/planes/places/sky/Whale.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes {

namespace {

// Held by nobody else: neither parked nor moved by another place.
bool IsFree(const PlaneBehaviour& plane) {
  return plane.Mode() != PlaneMode::None && plane.Mode() != PlaneMode::Slave;
}

}  // namespace

void WhalePlane::OnFirstFrame() {
  _plane = LoadedPlane();
  SetSpray(false);
}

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
  if (_planeOnFountain || !_plane || !IsFree(*_plane)) return;
  _planeOnFountain = true;
  _holding = true;
  _plane->DisablePlane(PlaneMode::Slave);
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
  float y = at.y + (target - at.y) * power;
  body.SetPosition({at.x + (top.x - at.x) * power, y, at.z});
  _plane->SetDirectionTarget({0, 1, 0});
  _planeOnFountain = y < target - NearTop;
  if (!_planeOnFountain) {
    _lifting = false;
    PlaneExit();
  }
}

void WhalePlane::PlaneExit() {
  // Leaving the spout early changes nothing: the whale lets go once the plane is up.
  if (_planeOnFountain || _jumping || !_holding) return;
  _holding = false;
  StopParticles();
  KillTweens();
  EnablePlane();
}

void WhalePlane::EnablePlane() {
  if (_plane) _plane->EnablePlane(PlaneMode::Autopilot, false);
}

void WhalePlane::StopParticles() { SetSpray(false); }

void WhalePlane::KillTweens() {
  _tween.Kill();
  _lifting = false;
  StopParticles();
}

}  // namespace Planes
