// The sea's creatures and how they answer the boat: a shoal that swims along with it for a while
// and goes home, decorations that hide while an island is open, a whale that draws a slow boat to
// its middle, and a rule that thins out fishes or seahorses placed too close together.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace Boats {

class BoatDrag;

// A shoal: the boat sailing into it takes it along, 3 below and behind; 30 from home it turns back
// and swims home, and an island opening sends it home at once.
class Fishes : public Component, public TriggerHandler {
 public:
  enum class FishState { Waiting, Following, Returning, Attaching };

  void ShoalReset();
  FishState State() const { return currentFishState; }
  Vec3 Home() const { return _startPosition; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void TurnWithTheBoat();
  void SetOnFishes(std::string_view trigger);
  void SailBack();

  std::vector<Ref<Animator>> _fish;
  Ref<SceneObject> _boat, _parent;
  Tween _tween;
  float _distanceFromStart = 0, _lerpCoef = 0;
  Vec3 _startPosition, offsetPos;
  FishState currentFishState = FishState::Waiting;
  bool isFishMovingToRight = true;
  float _waterLevel = -4, _sandLevel = -8, _offsetX = -3, _offsetY = -3;
  float _floatDistance = 30, _sailBackTime = 2;
  bool _canTurnRight = false, _canTurnLeft = true, _canSailBack = true;
  bool _started = false;

  ENGINE_COMPONENT(Fishes, Component,
                   Fields(_fish, _waterLevel, _sandLevel, _offsetX, _offsetY,
                          (_floatDistance, AtLeast(0)), (_sailBackTime, AtLeast(0))),
                   Operations(ShoalReset));
};

// A decoration that swims in when the boat is far enough and goes while an island is open.
class SwimmingObjects : public Component {
 public:
  void CallIn();
  void CallOut();
  void DisableObjects() { Object().SetActive(false); }
  void EnableObjects() { Object().SetActive(true); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  // From the stored place to the voyage's boat; none without a boat.
  std::optional<float> BoatDistance() const;
  void SetAllActive(bool active);
  void PutBack();

  bool _isPosition = false;
  Vec3 _position;
  Ref<SceneObject> _parent;
  Ref<Animator> _animator;
  float _distancePosition = 15;

  ENGINE_COMPONENT(SwimmingObjects, Component,
                   Fields(_isPosition, _animator, (_distancePosition, AtLeast(0))),
                   Operations(CallIn, CallOut, DisableObjects, EnableObjects));
};

// A decoration in the air that goes while an island is open.
class FlyingObjects : public Component {
 public:
  void DisableSceneObject();
  void EnableSceneObject() { Object().SetActive(true); }
  void DisableSecondaryAnimator();
  void EnableCollider();
  void ResetFlying() {
    EnableCollider();
    DisableSecondaryAnimator();
  }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<Animator> _secondaryAnimator, _animator;
  Ref<Collider> _triggerCollider, _collider2D;

  ENGINE_COMPONENT(FlyingObjects, Component, Fields(_secondaryAnimator, _triggerCollider),
                   Operations(DisableSceneObject, EnableSceneObject, DisableSecondaryAnimator,
                              EnableCollider, ResetFlying));
};

// A whale's back: a slow boat that comes on its own is drawn towards the middle for a second, and
// slowed while it rides there. Whichever way the boat leaves, it takes back its own drag.
class WhaleBoat : public Component, public TriggerHandler {
 public:
  void ResetBoatAfterWhale();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

  float _maxSpeedX = 5, _maxSpeedY = 10, _moveToCenterTime = 1, _moveToCenterLerp = 0.5f;
  float _linearDragVal = 1;
  std::optional<float> _boatInitialLinearDrag;
  Ref<BoatDrag> boatDrag;
  float _gravityTime = 0;

  ENGINE_COMPONENT(WhaleBoat, Component,
                   Fields((_maxSpeedX, AtLeast(0)), (_maxSpeedY, AtLeast(0)),
                          (_moveToCenterTime, AtLeast(0)), (_moveToCenterLerp, Between(0, 1)),
                          (_linearDragVal, AtLeast(0))),
                   Operations(ResetBoatAfterWhale));
};

// Removes a fish or a seahorse that stands too close to another of its kind.
class OverlappingObjects : public Component {
 public:
  enum class Type { Fish, Seahorse };

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void GetList();
  std::vector<Ref<SceneObject>>* List() const;

  static constexpr float ListDelay = 0.5f;

  float _minDistance = 5;
  Type _type = Type::Fish;
  bool _canCheck = false;

  ENGINE_COMPONENT(OverlappingObjects, Component, Fields((_minDistance, AtLeast(0)), _type));
};

// A seahorse that spins as the boat passes; the spin's end lowers its trigger again.
class SeahorseClickAnimation : public Component {
 public:
  void ResetBoatTrigger() {
    if (auto animator = GetComponent<Animator>()) animator->ResetTrigger("isBoatTrigger");
  }

 private:
  ENGINE_COMPONENT(SeahorseClickAnimation, Component, Operations(ResetBoatTrigger));
};

// A hamster that peeps out while the boat is near.
class Hamster : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override { Show(other, true); }
  void OnTriggerExit(Collider& other) override { Show(other, false); }
  void Show(Collider& other, bool show);

  ENGINE_COMPONENT(Hamster, Component);
};

}  // namespace Boats
