/*
 * Moves a small cloud from its big cloud onto the plane and back by changing its parent. A touch
 * starts two clocks together: a short delay that ends in SetPlaneAsParent, and a routine that
 * later raises a flag on the small cloud's animator. UnParent stops both and returns the cloud to
 * its remembered x and y. `_riding` is true between the two moves.
 */
#include "games/planes/places/sky/CandyCloud.h"

#include "engine/tween/Tweens.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes {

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
  if (!_started || other.Object().Tag() != ConstantsPlanes::player.name) return;
  if (parentCloudAnimator) parentCloudAnimator->SetTrigger(Hit);
  _setParent.Kill();
  // On the game's time, like the ride's ten seconds.
  _setParent = Tweens::Sequence()
                   .AppendInterval(_setParentDelay)
                   .AppendCall(this, &CandyCloudController::SetPlaneAsParent);
  _autoUnParent.Stop();
  // These ten seconds run from the touch and not from the hop, so with the default delays the flag
  // comes about 9.65 seconds into the ride.
  _autoUnParent = StartRoutine(AutoUnParent());
}

void CandyCloudController::SetPlaneAsParent() {
  if (!_planeBehaviour) _planeBehaviour = LoadedPlane();
  if (!_planeBehaviour) return;
  Object().SetParent(&_planeBehaviour->Object(), Keep::Local);
  Vec2 offset = _miniCloudCollider ? _miniCloudCollider->Offset() : Vec2(0);
  Vec3 at = Object().LocalPosition();
  // Cancels the collider's offset, so that at scale one its centre sits on the plane: an offset of
  // (0.5, -0.2) gives (-0.5, 0.2).
  Object().SetLocalPosition({-offset.x, -offset.y, at.z});
  _riding = true;
  if (miniCloudAnimator) {
    miniCloudAnimator->SetBool(IsParented, true);
    miniCloudAnimator->ResetTrigger(Hit);
  }
  SetEmission(true);
}

Task<> CandyCloudController::AutoUnParent() {
  if (miniCloudAnimator) miniCloudAnimator->SetBool(AutoDisconnect, false);
  co_await Seconds(_autoUnparentDelay);
  if (miniCloudAnimator) miniCloudAnimator->SetBool(AutoDisconnect, true);
}

void CandyCloudController::UnParent() {
  _autoUnParent.Stop();
  // A hop still waiting would put the cloud back on the plane after it had gone home.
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

}  // namespace Planes
