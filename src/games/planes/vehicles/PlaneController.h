// The plane's other parts: its hub (camera operator, flames, sorting by scene, the points of the
// template that others use), the seat of the hero, the exhaust flames that grow with the speed,
// the collider that the world hits, and the gear's and the turn's animation states.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/physics/Body.h"
#include "engine/render/renderers/SortingGroup.h"

namespace Planes {

class FlameAnimationController;
class PlaneBehaviour;
class PlaneCameraOperator;

class PlaneController : public Component {
 public:
  void OnPlanesLoaded();
  void OnOutDoorLoaded();
  void SetLayerPlanes();
  void SetLayerOutdoor();
  // Stops every tween of the plane's transform.
  void KillTweens();
  void InitFlames();
  // Unless the loaded plane has its gear out.
  void StopFlames();

  Ref<PlaneCameraOperator> cameraOperator;
  // The companions of the places of the world that fly with the plane now.
  Ref<SceneObject> currentBirdFlock, currentFollowingBot;
  Ref<SceneObject> heroPosition, hookTransform, anchorPoint, rotatingBody;

 private:
  void OnCreate() override;

  std::vector<Ref<FlameAnimationController>> _flames;
  SortingLayer _outdoorLayerID = SortingLayer::Default;
  int _outdoorOrderInLayer = 2;
  SortingLayer _planesLayerID = SortingLayer::Vehicle;
  int _planesOrderInLayer = 200;
  Ref<SortingGroup> _sortingGroup;

  ENGINE_COMPONENT(PlaneController, Component,
                   Fields(_flames, heroPosition, hookTransform, anchorPoint, rotatingBody,
                          _outdoorLayerID, _outdoorOrderInLayer, _planesLayerID,
                          _planesOrderInLayer),
                   Operations(OnPlanesLoaded, OnOutDoorLoaded, KillTweens, InitFlames, StopFlames));
};

// The seat: the hero sits under `characterSit`, drawn just under the plane.
class PlaneCharachter : public Component {
 public:
  void SetCharacter(Ref<SceneObject> hero);
  Ref<SceneObject> CharacterSit() const { return characterSit; }

 private:
  Ref<SceneObject> characterSit;
  int _characterOrder = -5;
  Ref<SortingGroup> _sortingGroup;
  Ref<Animator> _characterAnimator;

  ENGINE_COMPONENT(PlaneCharachter, Component, Fields(characterSit, _characterOrder),
                   Operations(SetCharacter));
};

// An exhaust flame whose length follows the loaded plane's speed, and its height when asked.
class FlameAnimationController : public Component {
 public:
  void InitFlame();
  void OnPlanesLoaded();
  void InitFlameManually();
  void OnOutDoorLoaded() { ResetFlame(); }
  void ResetFlame();
  void OnPaintingSceneLoadStart() { ResetFlame(); }
  void StopFlame();
  bool IsInit() const { return _isInit; }
  float CurrentFlamePower() const { return _currentFlamePower; }

 private:
  void OnCreate() override { _flameAnimator = GetComponent<Animator>(); }
  void OnFrame() override;

  Ref<Animator> _flameAnimator;
  std::string _initTrigger = "Init";
  bool _isInit = false;
  std::string _isFastBool = "IsFast";
  bool _isFast = false;
  std::string _stopTrigger = "Stop";
  float _currentFlamePower = 0;
  Ref<SceneObject> _flameControl;
  float _maxPlaneSpeed = 24;
  float _takeoffControlScale = 0.35f;
  float _minControlScale = 0.6f;
  float _maxControlScale = 1;
  bool _manualFlameInit = false;
  bool _heightDependantFlames = false;
  float _minYThreshold = 0, _maxYThreshold = 0;
  float _yPositionMultiplier = 0;

  ENGINE_COMPONENT(FlameAnimationController, Component,
                   Fields(_initTrigger, _isFastBool, _stopTrigger, _flameControl,
                          (_maxPlaneSpeed, AtLeast(0)), _takeoffControlScale, _minControlScale,
                          _maxControlScale, _manualFlameInit, _heightDependantFlames,
                          _minYThreshold, _maxYThreshold),
                   Operations(InitFlame, OnPlanesLoaded, InitFlameManually, OnOutDoorLoaded,
                              ResetFlame, OnPaintingSceneLoadStart, StopFlame));
};

// The collider by which the world meets the plane. Once the plane flies it leaves the plane's
// tree, so that its body moves on its own, and keeps to the plane's pose and scale.
class PlaneHitTrigger : public Component {
 public:
  Ref<PlaneBehaviour> planeBehaviour;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void FollowPlane();

  Ref<Body> hitTriggerRigidbody2D;
  bool _detached = false;
  // Its pose in the plane's space, taken when it leaves.
  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};

  ENGINE_COMPONENT(PlaneHitTrigger, Component, Fields(planeBehaviour, hitTriggerRigidbody2D));
};

// The gear's state: entering it reports the gear out, leaving it in.
class ChassisBehaviour : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

  ENGINE_TYPE(ChassisBehaviour, StateBehaviour);
};

// Leaving the turn's state clears "Turn".
class TurnBehaviour : public StateBehaviour {
 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

  ENGINE_TYPE(TurnBehaviour, StateBehaviour);
};

}  // namespace Planes
