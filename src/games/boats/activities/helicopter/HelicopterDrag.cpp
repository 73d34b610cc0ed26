/*
 * Flies the helicopter by pulling a dynamic body with a joint instead of setting its position, so
 * that it still collides with walls and the exit pad. EnterHelicopter frees the body and opens it
 * to touch, the touch methods move the joint's target, and OnPhysicsStep counts the time on the
 * pad. OnExit undoes all this and parks the body again. _isTouchable marks the flight and gates
 * both the touches and the countdown.
 */
#include "games/boats/activities/helicopter/HelicopterDrag.h"

#include "engine/render/view/Camera.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/islands/Island.h"
#include "games/boats/islands/IslandProps.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/vehicles/track/LinkPosition.h"

namespace Boats {

using Vehicles::Reusable::LinkPos::LinkPositionCamera;

namespace {

constexpr Vec2 TakeOffForce{0, 30};
constexpr float PushSeconds = 2;

void SetTopCollider(bool active) {
  if (auto scene = BoatSceneController::instance; scene && scene->topCollider)
    scene->topCollider->SetActive(active);
}

}  // namespace

void HelicopterDrag::OnCreate() {
  _initLocalPosition = Object().LocalPosition();
  _rigid = GetComponent<Body>();
  _joint = GetComponent<TargetJoint>();
  if (!_joint) _joint = Object().AddComponent<TargetJoint>();
  if (_rigid) {
    _rigid->SetContinuous(true);
    // Parked, it rides its island wherever the island goes.
    _rigid->SetType(BodyType::Kinematic);
  }
  _joint->SetFrequency(1);
  // Off until a finger takes hold, or the joint would pull the body towards a target nobody has
  // set.
  _joint->SetEnabled(false);
}

// The sign is turned round: a speed of 20 to the right gives -20 degrees, and 60 is held at -45.
float HelicopterDrag::BankAngle(float vx) { return Clamp(-vx, -BankMax, BankMax); }

Vec2 HelicopterDrag::WorldPoint(Vec3 screen) const {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return {screen.x, screen.y};
  Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
  return {world.x, world.y};
}

void HelicopterDrag::SetRun(bool run) {
  if (_animator) _animator->SetBool("Run", run);
}

void HelicopterDrag::EnterHelicopter() {
  SetTopCollider(false);
  _joint->SetEnabled(false);
  _isTouchable = true;
  SetRun(true);
  if (_rigid) {
    // Must come before the push, as forces do not move a kinematic body.
    _rigid->SetType(BodyType::Dynamic);
    _rigid->AddForce(TakeOffForce);
  }
  // An earlier routine is stopped first, so that two sets of pushes never overlap.
  _takeOff.Stop();
  _takeOff = StartRoutine(TakeOff());
}

// Three pushes at 2, 4 and 6 seconds make it sway: mostly to the right, mostly to the left, then
// mostly to the right with some lift.
Task<> HelicopterDrag::TakeOff() {
  co_await Seconds(PushSeconds);
  if (_rigid) _rigid->AddForce({Random::Range(-10.f, 40.f), 0});
  co_await Seconds(PushSeconds);
  if (_rigid) _rigid->AddForce({Random::Range(-40.f, 10.f), 0});
  co_await Seconds(PushSeconds);
  if (_rigid) _rigid->AddForce({Random::Range(-10.f, 40.f), Random::Range(0.f, 20.f)});
}

void HelicopterDrag::LinkCamera() {
  Ref<LinkPositionCamera> camera = LinkPositionCamera::Instance;
  if (!camera) return;
  camera->SetTargetHelicopter(Ref<SceneObject>(&Object()));
  camera->ResetYLimitMinMax(_cameraYLimitMinMax.x, _cameraYLimitMinMax.y);
  camera->ResetXEnabled(false);
  camera->ResetYParallax(_cameraYParallax);
}

void HelicopterDrag::CameraZoomOut() {
  Ref<Camera> main = Camera::Main();
  if (auto camera = LinkPositionCamera::Instance; camera && main)
    camera->ZoomOutTo(main->OrthographicSize(), _cameraZoomedOutOrtho, _cameraZoomDuration);
  if (_helicopterBoundary) _helicopterBoundary->ResetBoundary(_cameraZoomedOutOrtho);
}

void HelicopterDrag::CameraZoomIn() {
  Ref<Camera> main = Camera::Main();
  // ZoomOutTo serves for zooming in too, as it runs from the current size to the given one, by
  // default from 7 to 5.3.
  if (auto camera = LinkPositionCamera::Instance; camera && main)
    camera->ZoomOutTo(main->OrthographicSize(), _cameraDefaultZoomOrtho, _cameraZoomDuration);
  if (_helicopterBoundary)
    _helicopterBoundary->ResetBoundaryWithDuration(_cameraDefaultZoomOrtho, _cameraZoomDuration);
}

void HelicopterDrag::Exit() { Island::CloseIsland(); }

void HelicopterDrag::OnTouchBegan(Vec3 point, int touchId) {
  if (!_isTouchable) return;
  // Levelling from the last release would fight the banking of the new drag.
  _levelOff.Kill();
  // A second finger takes over here, and the moves and the release of the first are ignored from
  // then on.
  _touchId = touchId;
  Vec2 world = WorldPoint(point);
  _offset = Object().Position() - Vec3(world, 0);
  Vec3 at = Object().Position();
  // The target starts at the body's own position, so that taking hold causes no jerk.
  _joint->SetTarget({at.x, at.y});
  _joint->SetEnabled(true);
}

void HelicopterDrag::OnTouchMoved(Vec3 point, int touchId) {
  if (!_isTouchable || touchId != _touchId) return;
  Vec2 w = WorldPoint(point);
  Vec2 target = _joint->Target();
  // Each move covers only a share of the remaining way. With the default speeds and a finger 10
  // units off on both axes, x advances 2 and then 1.6, while y advances 5 and then 2.5.
  target.x += (w.x + _offset.x - target.x) * Clamp01(_speed.x);
  target.y += (w.y + _offset.y - target.y) * Clamp01(_speed.y);
  _joint->SetTarget(target);
  if (_rigid) {
    float r = _rigid->Rotation();
    // Half of the remaining angle is taken per move: at a speed of 20 a level helicopter turns to
    // -10, then to -15, nearing -20.
    _rigid->SetRotation(r + (BankAngle(_rigid->Velocity().x) - r) * BankShare);
  }
}

void HelicopterDrag::OnTouchEnded(Vec3, int touchId) {
  if (!_isTouchable || touchId != _touchId) return;
  _touchId = -1;
  _joint->SetEnabled(false);
  if (!_rigid) return;
  Body* body = &*_rigid;
  _levelOff.Kill();
  _levelOff = Tweens::To<float>(
      _rigid, [body] { return body->Rotation(); }, [body](float r) { body->SetRotation(r); }, 0.f,
      LevelOffSeconds);
}

bool HelicopterDrag::IsExitPad(const Collision& collision) {
  return collision.other && collision.other->Object().Name() == ConstantsBoat::helicopterExit;
}

void HelicopterDrag::OnCollisionEnter(const Collision& collision) {
  if (!IsExitPad(collision)) return;
  // Each new contact with the pad starts the full half second again.
  exitDuration = ExitSeconds;
  ++_padContacts;
}

void HelicopterDrag::OnCollisionExit(const Collision& collision) {
  // Held at zero because OnExit clears the count, and the end of a contact may still be reported
  // after that.
  if (IsExitPad(collision)) _padContacts = std::max(0, _padContacts - 1);
}

void HelicopterDrag::OnPhysicsStep() {
  // Parked, it may stand on the pad of a far island: only a flight closes the island.
  if (_padContacts == 0 || !_isTouchable) return;
  exitDuration -= Time::PhysicsStepSeconds;
  if (exitDuration < 0) Island::CloseIsland();
}

void HelicopterDrag::OnExit() {
  SetTopCollider(true);
  if (auto camera = LinkPositionCamera::Instance) {
    camera->ResetYLimitMinMax(VoyageYLimits.x, VoyageYLimits.y);
    camera->ResetYParallax(VoyageYParallax);
    camera->ResetXEnabled(true);
  }
  // Pushes still waiting must not reach the parked helicopter.
  _takeOff.Stop();
  _levelOff.Kill();
  // A finger still on the helicopter lets go here: a joint left on would pull it off its place.
  _joint->SetEnabled(false);
  _touchId = -1;
  if (_rigid) {
    _rigid->SetType(BodyType::Kinematic);
    _rigid->SetRotation(0);
  }
  Object().SetLocalAngles({0, 0, 0});
  Object().SetLocalPosition(_initLocalPosition);
  if (_rigid) {
    // A kinematic body keeps moving at the velocity it has, so leftover speed would carry it away
    // from its place.
    _rigid->SetVelocity({0, 0});
    _rigid->SetAngularVelocity(0);
  }
  _isTouchable = false;
  exitDuration = ExitSeconds;
  _padContacts = 0;
  SetRun(false);
}

}  // namespace Boats
