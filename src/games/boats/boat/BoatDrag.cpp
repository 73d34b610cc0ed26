/*
 * Moves the voyage's boat through one target joint, shared by the finger's drag and the timed
 * moves, while the physics step corrects its tilt and compares its height with the sea's.
 * BoatInitialize gives a boat its starting state, Run makes it the current one and sends it off,
 * and Finish takes it out of the child's hands. A drag's touches do nothing while _isTouchable is
 * off, which is how a timed move keeps fingers away. Drags and timed moves freeze the body's
 * rotation, and ControlTilt reads that freeze to choose between leaning with the speed and
 * righting the boat.
 */
#include "games/boats/boat/BoatDrag.h"

#include "core/signals/SceneTransition.h"
#include "engine/render/renderers/LineRenderer.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/boat/BoatRotation.h"
#include "games/boats/boat/BoatSoundOnWater.h"
#include "games/boats/boat/BoatSounds.h"
#include "games/boats/boat/BoatsAnimation.h"
#include "games/boats/hero/Hero.h"
#include "games/boats/hero/HeroEat.h"
#include "games/boats/sea/BoatKinds.h"
#include "games/boats/sea/WaterBubbles.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/vehicles/track/LinkPosition.h"

namespace Boats {

using Utils::UserPrefs::UserPreferences;

namespace {

// The share of the tilt's return, from none upright to all at the largest tilt: a curve that
// leaves upright gently and arrives steeply, 2x² - x³.
float AngularCurve(float x) {
  x = std::clamp(x, 0.f, 1.f);
  return 2 * x * x - x * x * x;
}

// Degrees in (-180, 180].
float Signed(float degrees) {
  // Without this, a body turned to 350 degrees would be clamped to +15 by ControlTilt; here it
  // becomes -10. Both 180 and -180 give 180.
  degrees = std::fmod(degrees, 360.f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

void SetEatingActive(bool active) {
  if (HeroEat::instance) HeroEat::instance->isActive = active;
}

}  // namespace

BoatDrag* BoatDrag::Current() {
  return instance ? dynamic_cast<BoatDrag*>(&instance->AsComponent()) : nullptr;
}

void BoatDrag::OnCreate() {
  if (!rigid) rigid = GetComponent<Body>();
  boatRotation = GetComponent<BoatRotation>();
  sortingGroup = GetComponent<SortingGroup>();
  boatAnimation = GetComponent<BoatsAnimation>();
  boatSounds = GetComponent<BoatSounds>();
  boatSound = GetComponent<BoatSoundOnWater>();
  dropsParticles = Object().GetComponentInChildren<BoatDropsParticles>(Search::All);
  // From its making: the chosen boat is hidden at once and switched off in the garage, so its
  // first frame may come only after the voyage that it must sail on has loaded.
  SceneTransition::OnBoatsLoaded.Add(this, &BoatDrag::SetWater);
}

void BoatDrag::OnEnable() {
  Vehicles::Seam<Vehicles::ISailedVehicle>::Fill(*this, *this);
  if (_grabArea) _grabArea->SetEnabled(true);
}

void BoatDrag::OnDisable() {
  Vehicles::Seam<Vehicles::ISailedVehicle>::Empty(*this);
  if (_grabArea) _grabArea->SetEnabled(false);
}

void BoatDrag::GreetHero() {
  if (Hero* hero = Hero::Current()) hero->Greet();
}

// Paired with OnCreate, not with OnDisable: a boat that is switched off must still hear that the
// voyage has loaded, or it would miss its sea.
void BoatDrag::OnDestroy() { SceneTransition::OnBoatsLoaded.RemoveAllOf(this); }

TargetJoint& BoatDrag::joint() {
  if (!_joint) _joint = GetComponent<TargetJoint>();
  if (!_joint) {
    // Added switched off, so that merely asking for the joint, say to set its frequency, does not
    // start pulling the boat.
    _joint = Object().AddComponent<TargetJoint>();
    _joint->SetEnabled(false);
  }
  return *_joint;
}

void BoatDrag::HoldJoint() {
  TargetJoint& spring = joint();
  // A joint that was off may hold an old target, so it first takes the anchor's present place and
  // the boat is not jerked away. A joint already on keeps its target, and a new move goes on from
  // there.
  if (!spring.IsEnabled()) {
    const Vec3 anchor = Object().TransformPoint({spring.Anchor(), 0});
    spring.SetTarget({anchor.x, anchor.y});
  }
  spring.SetEnabled(true);
}

void BoatDrag::SetWater() {
  if (BoatFloat::instance) _water = BoatFloat::instance->water;
}

Vec2 BoatDrag::WorldTouch(Vec3 screen) {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return {screen.x, screen.y};
  Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
  return {world.x, world.y};
}

void BoatDrag::OnTouchBegan(Vec3 point, int touchId) {
  if (!_isTouchable || _isDraging) return;
  _touchId = touchId;
  const Vec2 touch = WorldTouch(point);
  _offset = Object().Position() - Vec3(touch, 0);
  _isDraging = true;
  HoldJoint();
  if (rigid) rigid->SetFreezeRotation(true);
}

void BoatDrag::OnTouchMoved(Vec3 point, int touchId) {
  if (!_isTouchable || touchId != _touchId) return;
  const Vec2 goal = WorldTouch(point) + Vec2(_offset);
  Vec2 target = joint().Target();
  // Each move event covers only a share of the way left, which smooths the drag. With the default
  // 0.13 and a goal 10 away, the target goes 1.3, then 1.3 + 8.7 * 0.13 = 2.43.
  target.x += (goal.x - target.x) * std::clamp(_speed.x, 0.f, 1.f);
  target.y += (goal.y - target.y) * std::clamp(_speed.y, 0.f, 1.f);
  joint().SetTarget(target);
}

void BoatDrag::OnTouchEnded(Vec3 point, int touchId) {
  if (!_isTouchable || touchId != _touchId) return;
  if (boatRotation) boatRotation->ResetMass();
  _isDraging = false;
  _touchId = -1;
  joint().SetEnabled(false);
  // A push from the sea may still be under way; the rotation then stays frozen and ControlTilt
  // goes on leaning the boat.
  if (rigid) rigid->SetFreezeRotation(BoatFloat::Floating);
  onDragEnd();
}

float BoatDrag::CameraYOffset() const {
  Ref<BoatView> view = GetComponent<BoatView>();
  return view ? view->resetCameraYOffset : 0;
}

void BoatDrag::Run(Vec3 toPos, Callback<> onComplete) {
  UserPreferences::Instance()->onMove = true;
  UserPreferences::BoatDrag = Ref<Utils::UserPrefs::IBoatDrag>(this);
  instance = Ref<BoatDragShared>(this);
  isBoatSelected = true;
  if (auto line = Object().GetComponentInChildren<LineRenderer>(Search::All))
    line->SetEnabled(true);
  JointMove(toPos, 1, 0, true, false);
  SetEatingActive(false);
  if (boatSounds) boatSounds->EnableAudio();
  CallAfter(InputBackDelay, [this, onComplete] {
    CallAfter(InputBackDelay, [this] {
      SetEatingActive(true);
      UserPreferences::Instance()->onMove = false;
      _isTouchable = true;
    });
    onComplete();
  });
  LinkCamera(true);
  if (auto hold = Object().GetComponentInChildren<DropToBoat>(Search::All)) {
    hold->Object().SetActive(true);
  }
}

// The shared instance stays set, so Current still returns this boat; BoatFloat stops pushing it
// because it is no longer touchable.
void BoatDrag::Finish() {
  _isTouchable = false;
  SetEatingActive(false);
  isBoatSelected = false;
  if (boatSounds) boatSounds->DisableAudio();
  if (boatSound) boatSound->DisableAudio();
}

void BoatDrag::StopBoatMove() {
  if (!instance) return;
  joint().SetEnabled(false);
  if (rigid && rigid->Type() == BodyType::Dynamic) rigid->SetVelocity({0, 0});
  BoatFloat::Floating = false;
  _isDraging = false;
}

void BoatDrag::JointMove(Vec3 toPos, float duration, float enableDelay, bool byY, bool jointEnabled,
                         const Curve& curve) {
  // Stopped before the check, so that a boat switched off is left with no move, and two moves
  // never fight over one target.
  jointMoveRoutine.Stop();
  if (!Object().IsActive()) return;
  jointMoveRoutine =
      StartRoutine(MoveJoint({toPos.x, toPos.y}, duration, enableDelay, byY, jointEnabled, curve));
}

void BoatDrag::StopJointMove() {
  jointMoveRoutine.Stop();
  joint().SetEnabled(false);
}

Task<> BoatDrag::MoveJoint(Vec2 toPos, float duration, float enableDelay, bool byY,
                           bool jointEnabled, Curve curve) {
  // Remembered so that a move does not give input to a boat that had none. A move stopped or
  // replaced midway never reaches the giving back; the next one then reads false here, unless
  // input was turned on in between.
  const bool wasTouchable = _isTouchable;
  _isTouchable = false;
  HoldJoint();
  if (rigid) rigid->SetFreezeRotation(true);
  Vec2 from = joint().Target();
  // The target takes the goal's height at once and then travels level: from (0, 2) to (10, 3) it
  // starts at (0, 3).
  if (!byY) from.y = toPos.y;
  float elapsed = 0;
  // With a duration of 0 the loop is skipped: nothing is divided by zero, and the joint holds the
  // boat where it is.
  while (elapsed < duration) {
    elapsed = std::clamp(elapsed + Time::PhysicsStepSeconds, 0.f, duration);
    const Vec2 target =
        from + (toPos - from) * std::clamp(curve.Evaluate(elapsed / duration), 0.f, 1.f);
    joint().SetTarget(target);
    // Ends early once the target, not the boat, is within 0.1 of the goal in x: a straight 1 s
    // move over 5 units ends near 4.9, after about 0.98 s.
    if (std::abs(target.x - toPos.x) <= ReachedX) break;
    co_await NextPhysicsStep();
  }
  co_await Seconds(enableDelay);
  if (wasTouchable) {
    _isTouchable = true;
    if (rigid) rigid->SetFreezeRotation(false);
  }
  co_await Seconds(JointReleaseDelay);
  joint().SetEnabled(jointEnabled);
}

void BoatDrag::ResetRigidbodyVelocity() {
  if (!rigid) return;
  rigid->SetVelocity({0, 0});
  rigid->SetAngularVelocity(0);
}

void BoatDrag::LinkCamera(bool fade) {
  if (Vehicles::Reusable::LinkPos::LinkPositionCamera::Instance) {
    Vehicles::Reusable::LinkPos::LinkPositionCamera::Instance->SetTarget(
        Ref<SceneObject>(&Object()), fade);
  }
}

void BoatDrag::DestroyGull() {
  if (birdPlace && birdPlace->ChildCount() > 0) birdPlace->Child(0)->Destroy();
}

void BoatDrag::BoatInitialize(Vec3 garagePosition) {
  Object().SetLocalScale({1, 1, 1});
  Object().SetPosition(garagePosition);
  Object().SetAngles({0, 0, 0});
  if (rigid) {
    // The marker's place on the boat, in the body's own space.
    if (_centerOfMass) {
      const Vec3 local = Object().InverseTransformPoint(_centerOfMass->Position());
      rigid->SetCenterOfMass(Vec2(local.x, local.y));
    }
    rigid->SetContinuous(true);
    // Drags and timed moves freeze the rotation and may end without freeing it, so a new start
    // clears it.
    rigid->SetFreezeRotation(false);
    rigid->SetFreezeX(false);
    rigid->SetFreezeY(false);
    ResetRigidbodyVelocity();
  }
  ResetComponents();
}

void BoatDrag::ResetComponents() {
  if (sortingGroup) {
    sortingGroup->SetSortingLayer(SortingLayer::Default);
    sortingGroup->SetOrder(ConstantsBoat::behindDoorOrder);
  }
  if (boatRotation) boatRotation->SetEnabled(true);
  _isTouchable = true;
  _isDraging = false;
  ResetFrequency();
  joint().SetEnabled(false);
  if (boatSound) {
    boatSound->SetEnabled(true);
    boatSound->EnableAudio();
  }
  if (boatAnimation) {
    boatAnimation->SetEnabled(true);
    boatAnimation->OnEnableComponents(true);
  }
  if (dropsParticles) {
    dropsParticles->SetEnabled(true);
    dropsParticles->InitializeParticles();
  }
  for (const auto& bubbles : Object().GetComponentsInChildren<PoolingWaterBubbles>(Search::All))
    bubbles->InitializeBubbles();
  for (const auto& spray : Object().GetComponentsInChildren<BoatWaterParticles>(Search::All))
    spray->InitializeParticles();
}

void BoatDrag::SetSortingOrder(int order) {
  if (sortingGroup) sortingGroup->SetOrder(order);
}

void BoatDrag::OnEnableComponents(bool enable) {
  if (boatAnimation) boatAnimation->OnEnableComponents(enable);
}

void BoatDrag::ResetAnimationState() {
  if (boatAnimation) boatAnimation->ResetState();
}

void BoatDrag::OnPhysicsStep() {
  ControlTilt();
  if (_water) {
    _waterPeak = _water->GetWaterPeak(Object().Position().x);
    isUnderWater = _waterPeak && Object().Position().y < *_waterPeak;
  }
}

void BoatDrag::ControlTilt() {
  if (!rigid) return;
  float r = Signed(rigid->Rotation());
  if (rigid->FreezesRotation()) {
    // Leans towards as many degrees as the speed in x, at most 5, a tenth of the way each step:
    // from upright at speed 8 it goes to 0.5, then 0.95. The frozen body does not turn by itself,
    // so the angle is written directly.
    r += (std::clamp(rigid->Velocity().x, -LeanSpeedMax, LeanSpeedMax) - r) * NudgeShare;
  } else {
    const float a = std::clamp(AngularCurve(std::abs(r) / AngularMax), 0.f, 1.f);
    const float s = r >= 0 ? 1.f : -1.f;
    // Takes spin off against the tilt, more the further it leans: with the defaults 15 and 0.25, a
    // tilt of 7.5 degrees changes it by 0.25 * 15 * 0.375 = 1.41 per step, and 15 or more by 3.75.
    // The clamp below then holds the angle itself within 15.
    rigid->SetAngularVelocity(rigid->AngularVelocity() - AngularFactor * AngularMax * a * s);
    r = std::clamp(r, -AngularMax, AngularMax);
  }
  rigid->SetRotation(r);
}

}  // namespace Boats
