/*
 * Lands the plane by a small state machine that then hands over to a chain of tweens and delayed
 * calls. Touching the road moves Off to WaitLanding, WaitStep starts the descent tween, and its
 * completion, Touchdown, sets Braking. BrakeStep then runs for a single frame, sets the mode back
 * to Off and starts the roll; from there each step is started by the end of the one before:
 * HeroJump, OnCompleteAction, ShowPrize. ResetLanding has to break both halves, the mode and
 * whatever is still pending.
 */
#include "games/planes/vehicles/PlaneLandingController.h"

#include <algorithm>
#include <cmath>

#include "core/signals/Signals.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/scenecontrol/PlaneGameSession.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneHangar.h"
#include "games/planes/vehicles/PlaneHero.h"
#include "games/planes/vehicles/PlaneManualModeController.h"
#include "games/vehicles/photo/Photograph.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Planes {

using Vehicles::AirVehicleFlyingState;

namespace {

const AnimationName IsWalking("IsWalking"), Jump("Jump"), StayFront("StayFront"), Happy("Happy"),
    HappyID("HappyID");
const Vec3 Right{1, 0, 0}, Left{-1, 0, 0};

}  // namespace

void PlaneLandingController::OnCreate() {
  if (!_plane) _plane = GetComponent<PlaneBehaviour>();
  if (!_manualModeController) _manualModeController = GetComponent<PlaneManualModeController>();
}

void PlaneLandingController::OnDestroy() {
  // The completion callbacks call back into this component, so no tween may outlive it.
  for (Tween* tween : {&_heroJumpSequence, &_descent, &_roll, &_cameraMove}) tween->Kill();
}

void PlaneLandingController::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != ConstantsPlanes::roadTag.name || !_plane) return;
  ++_roadContacts;
  _isTriggeredRoad = true;
  _plane->ShowChassis();
  _plane->ChangeChassisState(true);
  // A plane in mode None, as BrakeStep leaves it, starts no new landing when it rolls onto another
  // piece of road.
  if (_mode == Mode::Off && _plane->Mode() != PlaneMode::None) _mode = Mode::WaitLanding;
}

void PlaneLandingController::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() != ConstantsPlanes::roadTag.name || !_plane) return;
  // Entering piece A, then B, then leaving A counts 1, 2, 1, so the plane is still over the road.
  // The floor of 0 covers exits that arrive after ResetLanding has zeroed the count.
  _roadContacts = std::max(0, _roadContacts - 1);
  if (_roadContacts > 0) return;
  _isTriggeredRoad = false;
  // Once the descent has begun the gear stays out, even if the plane leaves the road's trigger.
  if (_mode == Mode::Landing || _mode == Mode::Braking) return;
  _plane->HideChassis();
  _plane->ChangeChassisState(false);
}

void PlaneLandingController::OnFrame() {
  switch (_mode) {
    case Mode::WaitLanding:
      WaitStep();
      break;
    case Mode::Braking:
      BrakeStep();
      break;
    case Mode::Off:
    // Nothing to poll here: the descent tween moves the plane and Touchdown ends this mode.
    case Mode::Landing:
      break;
  }
}

// The landing never starts while the child steers: letting go over the road lets it begin.
void PlaneLandingController::WaitStep() {
  if (!_isTriggeredRoad) {
    _mode = Mode::Off;
    return;
  }
  // Manual and Turn just keep waiting; the test is repeated each frame until the autopilot has the
  // plane or the road ends.
  if (!_plane || _plane->Mode() != PlaneMode::Autopilot || !_plane->ChassisState()) return;
  // Listeners run before the mode changes, so CurrentMode still reads WaitLanding inside them.
  onLanding();
  _mode = Mode::Landing;
  // Otherwise a quick tap behind the plane could switch it to Turn in the middle of the descent.
  if (_manualModeController) _manualModeController->SetEnabled(false);
  _plane->ShowChassis();
  _plane->SetMode(PlaneMode::Slave);
  // The tween supplies all the movement of the descent; Touchdown gives the speed back.
  _plane->SetVelocity(0);
  Vec3 way = _plane->Direction().x >= 0 ? Right : Left;
  _plane->SetDirectionTarget(way);
  SceneObject& plane = _plane->Object();
  Vec3 at = plane.Position();
  // From 6 units above MinY, at the default rate of 1, the descent takes 6 seconds and carries the
  // plane 4 * 6 = 24 units forward. The field's lower bound of 0.01 keeps the divisor above zero.
  float seconds = (at.y - _plane->MinY()) / _descentRate;
  Vec3 down{at.x + way.x * _velocity * seconds, _plane->MinY(), at.z};
  _descent.Kill();
  _descent = Tweens::Move(&plane, down, std::max(0.f, seconds))
                 .Ease(Ease::Linear)
                 .OnComplete(this, &PlaneLandingController::Touchdown);
}

void PlaneLandingController::Touchdown() {
  _mode = Mode::Braking;
  _plane->SetDirectionAndTarget(_plane->Orientation() == PlaneOrientation::Right ? Right : Left);
  _plane->SetVelocity(_velocity);
  _plane->SetFlightStatus(false);
}

void PlaneLandingController::BrakeStep() {
  SetDoorSotring();
  _planeCamera = PlaneCamera::instance;
  Ref<IPlaneHero> hero = _plane->Object().GetComponentInChildren<IPlaneHero>(Search::All);
  _planeCharacter = hero.As<Component>();
  if (_planeCharacter) {
    _heroAnimator = _planeCharacter->Object().GetComponentInChildren<Animator>(Search::All);
    _hero = &_planeCharacter->Object();
  }
  // Leaving Braking at once makes this step run only one time per landing.
  _mode = Mode::Off;
  Signals::Get<Vehicles::Messaging::AirVehicleFlyingStateSignal>().Dispatch(
      AirVehicleFlyingState::Landing);
  _plane->SetMode(PlaneMode::None);
  _plane->SetEnabled(false);
  SceneObject& plane = _plane->Object();
  float by = _plane->Direction().x >= 0 ? RollDistance : -RollDistance;
  // Into the hangar placed ahead at touch-down, rather than on past it.
  if (Ref<SceneObject> hangar =
          PlaneGameSession::instance ? PlaneGameSession::instance->GetCurrentHangar() : nullptr) {
    // Only a hangar ahead replaces the fixed distance. Rolling left, by is -50: a hangar at -38
    // gives a positive product and by becomes -38, while one at +12 gives a negative product and
    // is ignored.
    float into = hangar->Position().x - plane.Position().x;
    if (into * by > 0) by = into;
  }
  _roll.Kill();
  // The time is fixed, so the rolling speed follows from the distance: 40 units take 4 seconds at
  // 10 units a second.
  _roll = Tweens::MoveX(&plane, plane.Position().x + by, RollSeconds)
              .Ease(Ease::Linear)
              .OnComplete(this, [this] { CallAfter(JumpAfterSeconds, [this] { HeroJump(); }); });
}

void PlaneLandingController::SetDoorSotring() {
  if (!PlaneGameSession::instance || !_plane) return;
  Ref<SceneObject> hangar = PlaneGameSession::instance->GetCurrentHangar();
  if (!hangar) return;
  Ref<IPlaneHangar> garage = hangar->GetComponentInChildren<IPlaneHangar>(Search::All);
  Ref<SortingGroup> door = garage ? garage->DoorSortingGroup() : nullptr;
  Ref<SortingGroup> own = _plane->GetComponent<SortingGroup>();
  if (!door || !own) return;
  door->SetSortingLayer(own->GetSortingLayer());
  // A plane at order 200 puts the door at 199 on the same layer.
  door->SetOrder(own->Order() - 1);
}

float PlaneLandingController::FinishFieldOfView(float aspect) {
  constexpr float Widest = 16.f / 9;
  // Written as a negation so that a NaN aspect also takes the plain zoom.
  if (!(aspect > 0) || aspect >= Widest) return CameraZoom;
  // Keeps the horizontal extent of a 16:9 view by growing the vertical one. At 4:3 the factor is
  // 1.333, so tan(25°) = 0.466 becomes 0.622 and the result is about 63.7 degrees instead of 50.
  float halfHeight = std::tan(glm::radians(CameraZoom / 2)) * Widest / aspect;
  return glm::degrees(2 * std::atan(halfHeight));
}

void PlaneLandingController::HeroJump() {
  if (!_hero || !_plane) return;
  Ref<PlaneBehaviour> loaded = LoadedPlane();
  float f = loaded ? static_cast<float>(loaded->GetPlaneDirection()) : 1.f;
  // The animator may sit on a child of the hero: that object gives the start x and is rescaled,
  // while _hero itself is what jumps.
  SceneObject& heroObject = _heroAnimator ? _heroAnimator->Object() : *_hero;
  float hx = heroObject.Position().x;
  auto* hero = dynamic_cast<IPlaneHero*>(_planeCharacter.Get());
  float landing = hero ? hero->FinishJumpEndHeight() : _plane->MinY();
  if (Ref<SortingGroup> group = _hero->GetComponent<SortingGroup>()) {
    group->SetSortingLayer(SortingLayer::Vehicle);
    group->SetOrder(HeroOrder);
  }
  // With no parent, local and world coordinates agree, which lets LocalJump below take the
  // world-space jumpPoint.
  _hero->SetParent(nullptr);

  // The target of an earlier jump is removed so that repeated landings don't pile them up.
  if (_cameraTarget) _cameraTarget->Destroy();
  _cameraTarget = SceneObject::Create("CameraTarget");
  _cameraTarget->SetPosition(_plane->Object().Position());
  Vec3 jumpPoint{hx + JumpStep * f, landing, 0};
  if (_planeCamera)
    _planeCamera->FinishTransition(_cameraTarget, FinishFieldOfView(Screen::Aspect()),
                                   CameraSeconds);
  _cameraMove.Kill();
  _cameraMove = Tweens::Move(_cameraTarget, jumpPoint, CameraSeconds);

  // Out of the plane the hero stands square at the size it sat at, turned the way it was.
  Vec3 scale = heroObject.LocalScale();
  float size = std::max(std::abs(scale.x), std::abs(scale.y));
  // A scale of (-0.5, 0.6, 0.5) becomes (-0.6, 0.6, 0.6): the larger of x and y sets the size and
  // the signs keep the facing.
  Vec3 upright = size * Vec3(Sign(scale.x), Sign(scale.y), Sign(scale.z));
  Ref<SceneObject> heroRef = _hero;
  Ref<SceneObject> scaled = &heroObject;
  _heroJumpSequence.Kill();
  // The hero waits 0.75 seconds and jumps for 1, so OnCompleteAction comes at 1.75, while the
  // camera target still has 0.25 seconds of its move left.
  _heroJumpSequence =
      Tweens::Sequence()
          .AppendCall(this,
                      [this] {
                        if (!_heroAnimator) return;
                        _heroAnimator->SetBool(IsWalking, false);
                        _heroAnimator->SetTrigger(Jump);
                      })
          .AppendInterval(JumpWait)
          .Append(
              Tweens::LocalJump(heroRef, jumpPoint, JumpHeight, 1, JumpSeconds).Ease(Ease::OutSine))
          .Join(Tweens::Scale(scaled, upright, JumpSeconds).Ease(Ease::InOutSine))
          .AppendCall(this,
                      [this] {
                        if (!_heroAnimator) return;
                        _heroAnimator->SetBool(IsWalking, false);
                        _heroAnimator->SetBool(StayFront, true);
                      })
          .AppendCall(this, &PlaneLandingController::OnCompleteAction);
}

void PlaneLandingController::OnCompleteAction() {
  if (Ref<PlaneBehaviour> loaded = LoadedPlane()) loaded->SetEnabled(false);
  UserPreferences& preferences = *UserPreferences::Instance();
  preferences.SetTrackCounter(preferences.TrackCounter() + 1);
  if (_heroAnimator) {
    _heroAnimator->SetTrigger(Happy);
    _heroAnimator->SetInt(HappyID, Random::Range(0, 2));
  }
  ShowPrize();
}

// A flight that earns a free sticker shows it, and the sticker takes the photo when it is taken.
void PlaneLandingController::ShowPrize() {
  auto* hero = dynamic_cast<IPlaneHero*>(_planeCharacter.Get());
  if (hero) hero->ShowFinishStars();
  // Without a hero, or without a sticker to give, the photo is started from here directly.
  if (hero && PlaneGameSession::CanGiveFreeSticker()) {
    hero->ShowSticker();
  } else {
    ReloadScene();
  }
}

void PlaneLandingController::ReloadScene() {
  // Loads no scene itself; it only asks for the photo, and does nothing when there is no
  // Photograph.
  if (auto& photo = Vehicles::Reusable::Photograph::instance)
    photo->ShowPhoto(PhotoDelay, PhotoHold);
}

void PlaneLandingController::ResetLanding() {
  // Drops the HeroJump that the finished roll may have scheduled, which killing the tweens alone
  // would not stop.
  CancelCalls();
  Tweens::Kill(&Object());
  for (Tween* tween : {&_heroJumpSequence, &_descent, &_roll, &_cameraMove}) tween->Kill();
  _isTriggeredRoad = false;
  _roadContacts = 0;
  _mode = Mode::Off;
}

}  // namespace Planes
