// The landing. Over a runway's road the gear comes out; once the child lets go and the gear is
// down the plane descends to the road, rolls on into the hangar placed 40 units ahead, the hero
// jumps out, the flight is counted and the finish (stars, photo) starts.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Contacts.h"
#include "engine/tween/Tweens.h"

namespace Planes {

class IPlaneHero;
class PlaneBehaviour;
class PlaneCamera;
class PlaneManualModeController;

class PlaneLandingController : public Component, public TriggerHandler {
 public:
  enum class Mode { Off, WaitLanding, Landing, Braking };

  void ResetLanding();
  void SetDoorSotring();
  void HeroJump();
  void OnCompleteAction();
  void ShowPrize();
  void ReloadScene();
  Mode CurrentMode() const { return _mode; }
  bool IsOverRoad() const { return _isTriggeredRoad; }

  // Raised as the descent begins; the camera freezes its field of view at the widest.
  static inline Event<> onLanding;

  // The field of view that the finish zooms to on a screen of this aspect: as wide as a 16:9
  // screen's or wider, so that the hangar and its plane stay in view beside the hero.
  static float FinishFieldOfView(float aspect);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void WaitStep();
  void BrakeStep();
  void Touchdown();

  static constexpr float RollDistance = 50;
  static constexpr float RollSeconds = 4;
  static constexpr float JumpAfterSeconds = 1;
  static constexpr float CameraZoom = 50;
  static constexpr float CameraSeconds = 2;
  static constexpr float JumpStep = 5;
  static constexpr float JumpHeight = 3;
  static constexpr float JumpSeconds = 1;
  static constexpr float JumpWait = 0.75f;
  static constexpr float PhotoDelay = 2, PhotoHold = 4;
  static constexpr int HeroOrder = 10;

  Ref<PlaneBehaviour> _plane;
  Ref<PlaneManualModeController> _manualModeController;
  // Rolling speed after touch-down, and forward speed of the descent.
  float _velocity = 4;
  // Units of height a second.
  float _descentRate = 1;
  Mode _mode = Mode::Off;
  bool _isTriggeredRoad = false;
  // The road's pieces that the plane is in: it passes from one into the next before leaving it.
  int _roadContacts = 0;
  Ref<PlaneCamera> _planeCamera;
  Ref<Component> _planeCharacter;
  Ref<Animator> _heroAnimator;
  Ref<SceneObject> _hero;
  Ref<SceneObject> _cameraTarget;
  Tween _heroJumpSequence, _descent, _roll, _cameraMove;
  std::string _vehicleSortingLayer = "Vehicle";

  ENGINE_COMPONENT(PlaneLandingController, Component,
                   Fields(_plane, _manualModeController, (_velocity, AtLeast(0)),
                          (_descentRate, AtLeast(0.01))),
                   Operations(ResetLanding, SetDoorSotring, HeroJump, OnCompleteAction, ShowPrize,
                              ReloadScene));
};

}  // namespace Planes
