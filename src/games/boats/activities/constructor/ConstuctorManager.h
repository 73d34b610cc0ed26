// The ship constructor island: the child builds a small boat for the island's fox from parts on a
// conveyor of shelves, one department after another (bodies, masts, propellers, upgrades). A part
// pulled onto the building place, or tapped, flies to its mount, and each mounted body, mast or
// propeller moves the conveyor on. Once a body is mounted the fox may board; when he has landed
// the island closes and, after a pause, the new boat sails off to the right.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/view/Camera.h"
#include "engine/tween/Tween.h"
#include "games/boats/touch/TouchTargetDispatcher.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

class DragShipSide;
class FoxBoatMove;
class Island;
class SpeechBubble;

enum class PartType { Body, Mast, Upgrades, Propellers, None };

enum class PartName {
  BodyBoat,
  BodyRaceBoat,
  BodySub,
  MastSail,
  MastCabine,
  MastWing,
  Flag,
  Police,
  Balloon,
  AllPropellerMain,
  PropellerMain,
  Wheel,
  None
};

class ConstuctorManager : public Component {
 public:
  static inline Ref<ConstuctorManager> instance;

  void ResetConveer();
  void OnOpenReseter();
  void MoveDepartment(bool next, PartType part);
  void Next();
  void Previous(PartType partType);
  void CheckOffSet(PartType partType);
  void IslandClose();
  void PlayRandomHeroFunAnimation();

  float ConveyorX() const;
  float OffSet() const { return _offSet; }
  bool GoesToRight() const { return _goToRight; }
  Ref<FoxBoatMove> BoatMove() const { return _boatMove; }

  Ref<SceneObject> constuctor, hero, heroPos, _initHero;
  Ref<SpeechBubble> speechBubble;
  Ref<Vehicles::Sound> sound;
  bool isAction = false, canDragHero = false, canJumpToBoat = false, resetHard = false;
  Ref<SceneObject> constructMastPosition, propellerPosition, propellerBigPosition, upgrades;
  bool cancelAllActions = false, isPosToUpgrade = false, isOnBoat = false, jumping = false;
  bool departMoving = false;
  std::vector<Ref<DragShipSide>> dragShipSides;
  // After every backward move of the conveyor: each part goes back to its shelf.
  Event<> onMove;

  float _bodyPosition = -0.04f, _mastPosition = -25.75f, _propellersPosition = -51,
        _upgradesPosition = -76.14f;
  float _initOffSetOfConveer = 25.31f, _offSetToChangeConveer = 25.28f;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void PlaySound();
  void MoveConveyorTo(float x, Callback<> onArrival);
  Ref<Animator> IslandAnimator() const;
  // Behind the island's closing flash: the new boat comes down onto the sea beside the child's
  // boat, where the view that follows the child's boat shows it whole at any screen shape.
  void PutBesideTheBoat();

  Ref<Animator> _heroAnimator;
  bool _goToRight = false;
  int _counter = 0;
  float _waitForMove = 3, _baseScale = 0.8f, _moveDepartmentTime = 1;
  // From the child's boat to the new one, in world units along x: clear of the child's boat and
  // inside a 4:3 view.
  float _besideDistance = 5;
  Ref<FoxBoatMove> _boatMove;
  Ref<Island> _closingIsland;
  ListenerId _onIslandClosed{};
  float _offSet = 25.31f;
  Tween _myTween, _conveyorTween;

  ENGINE_COMPONENT(ConstuctorManager, Component,
                   Fields(constuctor, hero, heroPos, _initHero, speechBubble, sound,
                          constructMastPosition, propellerPosition, propellerBigPosition, upgrades,
                          (_waitForMove, AtLeast(0)), _initOffSetOfConveer, _offSetToChangeConveer,
                          _baseScale, (_moveDepartmentTime, AtLeast(0)), _bodyPosition,
                          _mastPosition, _propellersPosition, _upgradesPosition, _besideDistance),
                   Operations(ResetConveer, OnOpenReseter, Next, IslandClose,
                              PlayRandomHeroFunAnimation));
};

// A part on the conveyor's shelves: a finger pulls it onto the building place, a tap sends it to
// its mount.
class DragShipSide : public Component, public ITouchTarget, public TriggerHandler {
 public:
  static constexpr float RaiseAboveFinger = 60;

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  void MoveToPosition(Vec3 endPosition, bool next);
  void DropDown();
  void ResetPart();
  void IslandReset();

  bool IsOnPosition() const { return _isOnPosition; }
  bool IsPosition() const { return _isPosition; }
  Ref<SceneObject> ShelfParent() const { return _parentInit; }

  PartType partType = PartType::None;
  PartName partName = PartName::None;
  Ref<Body> miniBoatRb;
  bool isPosToUpgrade = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void BoatAdd();
  void FlyToMount(bool upgradeNext);
  void GoHome();
  void BackToShelf();
  bool UpgradeFits() const;
  void Still();

  bool _isPosition = false;
  Ref<SceneObject> _parentInit;
  Vec3 _initLocalPosition{0}, _initScale{1};
  bool _isOnPosition = false;
  float _smoothDragObject = 0.15f, _dropDownYDistance = -6;
  Ref<Camera> myMainCamera;
  Ref<ConstuctorManager> _manager;
  bool _touchBegan = false;
  int _touchId = -1;
  bool _started = false;

  ENGINE_COMPONENT(DragShipSide, Component,
                   Fields(partType, partName, _smoothDragObject, _dropDownYDistance),
                   Operations(ResetPart, IslandReset));
};

// The upgrade zone: it tells the manager whether the boat under construction lies in it.
class UpgradeAdd : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  ENGINE_COMPONENT(UpgradeAdd, Component);
};

// Added to the finished boat: a pause after boarding, then it sails off to the right, still while
// it is far from the child's boat.
class FoxBoatMove : public Component {
 public:
  static constexpr float StepRight = 20;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  float _maxDistanceToChangeRBType = 17;
  Ref<Body> rigid;
  float _smoothBoatPostion = 0.005f, _angularDrag = 4, _massOfRB = 2;
  Ref<ConstuctorManager> _manager;

  ENGINE_COMPONENT(FoxBoatMove, Component);
};

}  // namespace Boats
