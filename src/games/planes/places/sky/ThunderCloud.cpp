/*
 * Takes the steering from the plane when a lightning bolt strikes it, and gives it back later. A
 * particle collision leads to ControlLoss, which plays the effects, moves this object under the
 * plane and starts the TakeSteering routine. The routine's end, a landing, a disable and the loss
 * of the home parent all lead to Release, where _steered tells whether there is a plane to give
 * back.
 */
#include "games/planes/places/sky/ThunderCloud.h"

#include <utility>

#include "games/planes/places/PlaceSeams.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"

namespace Planes {

namespace {

// The hit trigger of `plane`, which leaves the plane's tree once it flies.
Ref<PlaneHitTrigger> HitTriggerOf(const Ref<PlaneBehaviour>& plane) {
  if (!plane) return nullptr;
  for (const Ref<PlaneHitTrigger>& hit : FindComponents<PlaneHitTrigger>(Search::All)) {
    if (hit->planeBehaviour == plane) return hit;
  }
  return nullptr;
}

}  // namespace

void ThunderCloudController::OnFirstFrame() {
  _planeHitTrigger = HitTriggerOf(LoadedPlane());
  if (!_mainParent) _mainParent = Object().Parent();
  if (_particleSystem) {
    if (_planeHitTrigger) {
      int layer = _planeHitTrigger->Object().Layer();
      _planeCollisionLayer = Layers::NameOf(layer);
      _particleSystem->collides = true;
      _particleSystem->collidesWith = LayerMask::Only(layer);
    }
    // Removed before it is added, so that one hit is not reported twice if the handler was there
    // already.
    _particleSystem->Collided.Remove(this, &ThunderCloudController::OnBoltHit);
    _particleSystem->Collided.Add(this, &ThunderCloudController::OnBoltHit);
  }
  PlaneLandingController::onLanding.Remove(this, &ThunderCloudController::GiveBack);
  PlaneLandingController::onLanding.Add(this, &ThunderCloudController::GiveBack);
}

void ThunderCloudController::OnFrame() {
  // Its cloud went with its scene while the lightning rode on the kept plane.
  if (!_mainParent) {
    // Comes before the destruction, while _steered still names the plane. With the home gone,
    // Release has no parent to move the lightning to and just stops it.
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
  if (hit.Tag() != ConstantsPlanes::player.name) return;
  _plane = &hit;
  ControlLoss();
}

void ThunderCloudController::ControlLoss() {
  // The flag is set below before the effects start, so further bolts of the same burst return
  // here.
  if (_isGoodCloud) return;
  if (!_planeHitTrigger) _planeHitTrigger = HitTriggerOf(LoadedPlane());
  if (!_plane && _planeHitTrigger) _plane = &_planeHitTrigger->Object();
  _isGoodCloud = true;
  PlayEffects();
  PlaySound(ThunderClip);
  SetParentForFollowingParticles(_plane);
  _disablingPlane.Stop();
  // Without a hit trigger the loaded plane still loses its steering.
  Ref<PlaneBehaviour> plane = _planeHitTrigger ? _planeHitTrigger->planeBehaviour : LoadedPlane();
  if (plane) _disablingPlane = StartRoutine(TakeSteering(plane));
}

Task<> ThunderCloudController::TakeSteering(Ref<PlaneBehaviour> plane) {
  // Noted before the wait, so that GiveBack can return the plane when it stops the routine midway.
  _steered = plane;
  plane->DisablePlane(PlaneMode::Autopilot, ControlLossVelocity);
  co_await Seconds(ControlLossSeconds);
  Release();
}

void ThunderCloudController::GiveBack() {
  // A stopped routine does not reach its own Release, so the call is made here.
  _disablingPlane.Stop();
  Release();
}

void ThunderCloudController::Release() {
  // Read and emptied in one step: a second call, or one on a cloud that holds no plane, ends at
  // the next line.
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
  if (Ref<Collider> collider = parent->GetComponent<Collider>()) {
    Bounds bounds = collider->WorldBounds();
    // Half the width in world units: bounds from x 8 to 14 give 3. A parent without a collider
    // leaves it at 0.
    halfWidth = (bounds.max.x - bounds.min.x) * 0.5f;
  }
  Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({halfWidth, at.y, at.z});
}

void ThunderCloudController::Restart() { SetParentForFollowingParticles(_mainParent); }

}  // namespace Planes
