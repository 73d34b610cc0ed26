// The boats' birds: one that keeps the boat company and lands on it while the child rests, and
// gulls that land on buoys or on the water and fly off when the boat comes or a finger taps them.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

namespace Boats {

// Facing right is no turn about the vertical axis, facing left half a turn.
void Face(SceneObject& bird, bool right);
bool FacesRight(const SceneObject& bird);

class BirdFlying : public Component {
 public:
  void BirdClick();
  void DisableBird() { _canFlyToBoat = false; }
  void Touched() { _isTouched = true; }
  void TouchEnded() { _isTouched = false; }
  void OnFinish();
  void DestroyBird();

  bool IsFlyingToBoat() const { return _isFlyingToBoat; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  bool CanFlyToBoat() const;
  void GoToBoat();
  void FlyOut();

  std::shared_ptr<AudioClip> _birdFlyAwaySound;
  bool _isTouched = true, _isFlyingToBoat = false, _isFlyingOut = false, _canFlyToBoat = false;
  Ref<Animator> _animator;
  std::string _animationParameter = "IsBoatDetected";

  ENGINE_COMPONENT(BirdFlying, Component, Fields(_birdFlyAwaySound, _animationParameter),
                   Operations(BirdClick, DisableBird, Touched, TouchEnded, OnFinish, DestroyBird));
};

// A gull that lands on its target and flies off: on a buoy (`BirdSit`) or on the water
// (`GullOnWaterController`), which differ only in how they take off.
class LandingGull : public Component {
 public:
  void Land();
  void FlyOut();
  void BirdClick() {
    if (!_isFlyingOut) FlyOut();
  }
  void BirdArrivesPlaySound();
  void BirdFlyAwayPlaySound();

  Ref<SceneObject> target;
  float yOffset = 0;
  bool IsLanded() const { return _isLanded; }
  bool IsFlyingOut() const { return _isFlyingOut; }
  float XOffset() const { return _xOffset; }

 protected:
  struct Style {
    bool landedBool, flyingBool;
    float takeOffHeight;
  };
  virtual Style GetStyle() const = 0;
  virtual bool MayFlyOut() const { return true; }
  virtual void OnTakeOff() {}
  void RotateRandomly();

  float _xOffset = 10;
  bool _isLanded = false, _isFlyingOut = false;
  std::shared_ptr<AudioClip> _birdArriveSound, _birdFlyAwaySound;
  Ref<Animator> _animator;
  std::string _isBoatDetected = "IsBoatDetected";
  Ref<SceneObject> _initParent;
  Ref<BoxCollider> _boatComeCollider;

  ENGINE_COMPONENT(LandingGull, Component,
                   Fields(target, yOffset, _xOffset, _birdArriveSound, _birdFlyAwaySound,
                          _isBoatDetected),
                   Operations(FlyOut, BirdClick, BirdArrivesPlaySound, BirdFlyAwayPlaySound));
};

class BirdSit : public LandingGull {
 public:
  void FlyToBuoy() { Land(); }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  Style GetStyle() const override { return {true, false, 1}; }

  std::string _gullIdle = "Gull_Idle";

  ENGINE_COMPONENT(BirdSit, LandingGull, Fields(_gullIdle), Operations(FlyToBuoy));
};

class GullOnWaterController : public LandingGull {
 public:
  void FlyToWater() { Land(); }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  Style GetStyle() const override { return {false, true, 3}; }
  bool MayFlyOut() const override { return _isLanded && !_isFlyingOut; }
  void OnTakeOff() override;

  Ref<ParticleSystem> _bubblesPS;
  int _bubblesEmitCount = 10;

  ENGINE_COMPONENT(GullOnWaterController, LandingGull, Fields(_bubblesPS, _bubblesEmitCount),
                   Operations(FlyToWater));
};

// Puts gulls near some of its targets, about one in four, each from a template of its list.
class BirdToBuoy : public Component {
 public:
  void Generate();
  bool IsGenerated() const { return _isGenerated; }

 private:
  void OnFirstFrame() override;

  std::vector<TemplateKey> _birds;
  std::vector<Ref<SceneObject>> _target;
  float yOffset = 0;
  bool _isGenerated = false;

  ENGINE_COMPONENT(BirdToBuoy, Component, Fields(_birds, _target, yOffset), Operations(Generate));
};

class GullsOnWaterPooler : public BirdToBuoy {
  ENGINE_COMPONENT(GullsOnWaterPooler, BirdToBuoy);
};

}  // namespace Boats
