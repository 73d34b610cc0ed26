/*
 * Carries the plane between two linked mouths as one timed tween sequence. A trigger passes a
 * touching plane to the portal, which takes control from it, closes the exit, runs the sequence
 * and hands control back on autopilot, heading right. An active `_transit` means that a plane is
 * inside and keeps both mouths from taking another, while `_carried` remembers whom to release if
 * the portal is switched off midway. The exit reopens on its own timer, and enabling the portal
 * opens both mouths and places B for the current plane.
 */
#include "games/planes/places/portal/Portal.h"

#include <cmath>
#include <utility>

#include "core/signals/Signals.h"
#include "engine/tween/Tweens.h"
#include "games/planes/outdoor/OutdoorPieces.h"
#include "games/planes/places/PlaceSeams.h"
#include "games/planes/props/SmallProps.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneManualModeController.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Planes::Portal {

using Vehicles::Messaging::TrailParticlesScaleSignal;

namespace {

Ref<PlaneManualModeController> ManualControl(const Ref<PlaneBehaviour>& plane) {
  return plane->Object().GetComponentInChildren<PlaneManualModeController>(Search::All);
}

// Keeps the plane's own z, so the pull and the travel never shift it in depth.
Vec3 AtMouth(const Ref<PortalTrigger>& mouth, const Ref<PlaneBehaviour>& plane) {
  Vec3 at = mouth->Object().Position();
  return {at.x, at.y, plane->Object().Position().z};
}

}  // namespace

void PortalTrigger::OnTriggerEnter(Collider& other) {
  if (!_portal) return;
  // Whatever touches a mouth, the birds and the bot that fly with the plane leave at once.
  SendCompanionsAway(LoadedPlane());
  Ref<PlaneHitTrigger> hit = other.Object().GetComponent<PlaneHitTrigger>();
  // Whether the mouth is open is checked here and not in Catch, which itself tests only for
  // missing references and the mouth's tag.
  if (!hit || !hit->planeBehaviour || !_portal->IsOpen(this)) return;
  _portal->Catch(this, hit->planeBehaviour);
}

void PortalTrigger::SetTriggerHit() {
  if (animator) animator->SetTrigger("Hit");
}

void PortalTrigger::SetTriggerOut() {
  if (animator) animator->SetTrigger("Out");
}

void PortalTrigger::Rebind() {
  if (animator) animator->Rebind();
}

void PortalTrigger::PlaySound(int index) {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  auto& player = Fenra::Common::SoundsPlayer::Instance;
  if (!plane || !player || index < 0 || index >= static_cast<int>(_sounds.size())) return;
  Vec3 mouth = Object().Position();
  Vec2 apart = Vec2(plane->Object().Position() - mouth);
  // Only x and y count. A plane 6 across and 8 up is exactly 10 away and hears nothing, as the
  // limit itself is excluded.
  if (std::hypot(apart.x, apart.y) >= SoundRange) return;
  player->PlaySoundOneShot(_sounds[index], mouth, SoundMaxDistance);
}

bool Portal::IsOpen(const Ref<PortalTrigger>& mouth) const {
  const Ref<AnyCollider>& collider = mouth == triggerA ? portalA : portalB;
  // The entry's collider stays a trigger during the ride, so it is Carrying that keeps that mouth
  // from taking a plane.
  return collider && collider->IsTrigger() && !Carrying();
}

void Portal::Open(const Ref<AnyCollider>& mouth) {
  if (mouth) mouth->SetTrigger(true);
}

// Both mouths are reopened because OnDisable kills the timer that would have opened a shut exit.
void Portal::OnEnable() {
  Open(portalA);
  Open(portalB);
  SetRightPortalBPosition(LoadedPlane());
}

void Portal::OnDisable() {
  _activateA.Kill();
  _activateB.Kill();
  // Switched off with the plane inside: it comes out where it is, whole, and flies on.
  if (!Carrying() || !_carried) return;
  _transit.Kill();
  Ref<PlaneBehaviour> plane = std::exchange(_carried, nullptr);
  // The ride may be cut mid-shrink or mid-spin, and its last steps will not run now, so the scale
  // and the angle are set outright.
  plane->Object().SetLocalScale(Vec3(1));
  plane->Object().SetAngles(Vec3(0));
  if (_planeHasLine) _planeLineRenderer->TweenResetWidth(0);
  EnablePlane(plane);
}

void Portal::OnDestroy() {
  _transit.Kill();
  _activateA.Kill();
  _activateB.Kill();
}

// B keeps A's x and z and moves by 0.3 of MaxY. With MaxY 10, A at height 4 puts B at 7, while A
// at 5 is no longer in the lower half and puts B at 2.
void Portal::SetRightPortalBPosition(Ref<PlaneBehaviour> plane) {
  if (!plane || !triggerA || !triggerB) return;
  Vec3 a = triggerA->Object().Position();
  float band = plane->MaxY();
  float rise = a.y < 0.5f * band ? 0.3f * band : -0.3f * band;
  triggerB->Object().SetPosition(a + Vec3(0, rise, 0));
}

// Looked up once per catch, since the steps of the ride use the result later, as does OnDisable.
void Portal::CheckPlaneForLineRenderer(Ref<PlaneBehaviour> plane) {
  _planeLineRenderer = plane->Object().GetComponentInChildren<PlaneLineRenderer>(Search::All);
  _planeHasLine = static_cast<bool>(_planeLineRenderer);
}

void Portal::SetPlaneParticles(Ref<PlaneBehaviour> plane, bool state) {
  Ref<PlayParticles> particles = plane->Object().GetComponentInChildren<PlayParticles>(Search::All);
  // A plane without PlayParticles also skips the "Right" animation below.
  if (!particles) return;
  particles->Object().SetActive(state);
  Ref<Animator> animator = plane->PlaneAnimator();
  if (!animator) return;
  for (int layer = 0; layer < animator->LayerCount(); ++layer) {
    if (animator->HasState("Right", layer)) animator->PlayOnLayer("Right", layer);
  }
}

void Portal::DisablePlane(Ref<PlaneBehaviour> plane) {
  // Comes first, while the animator is still on, because it plays "Right" there. EnablePlane
  // likewise switches the animator on before the same call.
  SetPlaneParticles(plane, false);
  if (auto control = ManualControl(plane)) control->SetEnabled(false);
  if (auto animator = plane->PlaneAnimator()) animator->SetEnabled(false);
  plane->SetMode(PlaneMode::None);
  plane->SetVelocity(0);
  Signals::Get<TrailParticlesScaleSignal>().Dispatch(0.0f);
}

void Portal::EnablePlane(Ref<PlaneBehaviour> plane) {
  if (auto animator = plane->PlaneAnimator()) animator->SetEnabled(true);
  SetPlaneParticles(plane, true);
  plane->SetOrientation(1);
  plane->PlayDirectionAnimation(1);
  plane->SetDirection({1, 0, 0});
  if (auto control = ManualControl(plane)) control->SetEnabled(true);
  Signals::Get<TrailParticlesScaleSignal>().Dispatch(1.0f);
  plane->SetMode(PlaneMode::Autopilot);
}

void Portal::Catch(Ref<PortalTrigger> mouth, Ref<PlaneBehaviour> plane) {
  if (!mouth || !plane || !triggerA || !triggerB) return;
  Ref<PortalTrigger> entry, exit;
  // A is looked for first, so a tag holding both letters counts as A. Only capitals match.
  if (mouth->portalTag.find('A') != std::string::npos) {
    entry = triggerA, exit = triggerB;
  } else if (mouth->portalTag.find('B') != std::string::npos) {
    entry = triggerB, exit = triggerA;
  } else {
    // A mouth that names neither end leads nowhere: it takes no plane.
    return;
  }
  CheckPlaneForLineRenderer(plane);
  DisablePlane(plane);
  const Ref<AnyCollider>& exitCollider = exit == triggerB ? portalB : portalA;
  // The shut exit matters most after the ride: Carrying no longer protects the plane then, and it
  // is still at this mouth.
  if (exitCollider) exitCollider->SetTrigger(false);

  Ref<SceneObject> body = &plane->Object();
  Vec3 spin{0, 0, SpinDegrees};
  _transit.Kill();
  // With the header's times the ride lasts 0.3 + 1 + 0.5 + 1.5 + 1 = 4.3 seconds. Each Join turns
  // the plane alongside the scaling before it and adds no time.
  _transit = Tweens::Sequence()
                 .Append(Tweens::Move(body, AtMouth(entry, plane), PullSeconds))
                 .AppendCall(this,
                             [this, entry, exit] {
                               entry->SetTriggerHit();
                               exit->SetTriggerOut();
                               if (_planeHasLine) _planeLineRenderer->TweenWidth(0, SpinSeconds);
                             })
                 .Append(Tweens::Scale(body, Vec3(0), SpinSeconds))
                 .Join(Tweens::Rotate(body, spin, SpinSeconds, Tweens::Turn::Full))
                 .AppendCall(exit.Get(), &PortalTrigger::SetTriggerOut)
                 .AppendInterval(HiddenPause)
                 .Append(Tweens::Move(body, AtMouth(exit, plane), TravelSeconds))
                 .AppendCall(this,
                             [this, entry] {
                               entry->SetTriggerOut();
                               if (_planeHasLine) _planeLineRenderer->TweenResetWidth(SpinSeconds);
                             })
                 .Append(Tweens::Scale(body, Vec3(1), SpinSeconds))
                 .Join(Tweens::Rotate(body, spin, SpinSeconds, Tweens::Turn::Full))
                 .AppendCall(this, [this, plane] {
                   // Cleared first, so that a switch-off from here on does not release the plane a
                   // second time.
                   _carried = nullptr;
                   EnablePlane(plane);
                 });
  _carried = plane;

  bool exitIsB = exit == triggerB;
  Tween& activation = exitIsB ? _activateB : _activateA;
  // An older timer for this mouth would open it too early. The delay counts from the catch, so the
  // default 6.5 seconds keep the exit shut for about 2.2 seconds after the plane is out.
  activation.Kill();
  activation = Tweens::Sequence()
                   .AppendInterval(_delayBtwCatches)
                   .AppendCall(this, exitIsB ? &Portal::ActivatePortalB : &Portal::ActivatePortalA);
}

}  // namespace Planes::Portal
