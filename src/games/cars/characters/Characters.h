// The characters of the cars scenes that move by themselves because of the car: Santa, who flies
// along beside a fast car and then off, the elf who walks off happily, the hunter who chases the
// car for a moment, eyes that watch it, and a monkey bouncing on a spring wheel of the car.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"

namespace engine {
class Animator;
class WheelJoint;
}  // namespace engine

namespace Cars {

class CarWheel;

// Santa waits in the scene until an event releases him. Beside a car running right faster than 5
// he rides along at the race's follow point, for at most 12 s and within 100 of where he started;
// then he glides 3 s and flies off, climbing once he is 200 away. Next to a slow car he flies off
// at once, and while another companion rides along he hides. A tap, or the car, makes him wave,
// and sometimes speed up, until his animation slows him again.
class SantaController : public Component, public TriggerHandler, public PointerClickHandler {
 public:
  void EnableSanta();
  void MoveOnTapFast();
  void Slow();
  void DisablePlay();
  // Ends a ride along, if one started: he glides on and flies off.
  void StopFollow();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPointerClick(PointerEvent&) override { PlayOnTap(); }
  void PlayOnTap();
  Task<> FollowPlayer();
  Task<> SwitchAnimation();
  Task<> Fly();
  float CarSpeedX() const;
  void Wave(int id);

  static constexpr float LeastFollowSpeed = 5, FollowReach = 100, FollowSeconds = 12;
  static constexpr float FollowPull = 1.5f, GlideSeconds = 3, GlideLead = 2;
  static constexpr float GoneHeight = 110, ClimbDistance = 200;

  float speed = 5, maxSpeed = 20;
  float _multiplier = 1, _minSpeed = 0, _beginHeight = 0;
  int _randomValue = 0;
  bool _isPlayOnTap = false, _accelerate = false;
  float startXPos = 0, yPos = 0;
  bool _released = false, _following = false, _followStarted = false;
  Task<> _followPlayer, _switchAnim, _flight;
  Ref<engine::Animator> _santaAnimator;
  Tween _glide;

  ENGINE_COMPONENT(SantaController, Component, Fields(speed, maxSpeed),
                   Operations(EnableSanta, MoveOnTapFast, Slow, DisablePlay, StopFollow));
};

// Once released, the elf walks off for good, cheering when the car passes.
class ElfController : public Component, public TriggerHandler {
 public:
  void Enable();

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  Task<> Walk();

  // Units a second.
  float speed = 1;
  Ref<engine::Animator> _animator;

  ENGINE_COMPONENT(ElfController, Component, Fields(speed), Operations(Enable));
};

// The hunter jumps onto the car as it passes and is pulled along towards 5 behind it for 4 s, then
// hides again at home. If the race's scene goes while he rides, he goes with it.
class Stalker : public Component, public TriggerHandler {
 public:
  bool IsHunting() const { return _isHunt; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPhysicsStep() override;
  void GoHome();
  void LeaveWithScene(const std::string& scene);

  static constexpr float BehindCar = 5;

  float _huntTime = 4, _maxDistanceDelta = 0.5f;
  std::string _hideAnimation;
  Ref<CarWheel> _carWheel;
  Ref<engine::Animator> _hunterAnimator;
  Ref<Collider> _hunterCollider;
  Ref<SceneObject> _lastParent;
  Vec2 _startEulerAngles{};
  bool _isHunt = false;
  float _huntTimeDelta = 0;
  std::string _scene;
  bool _listening = false;

  ENGINE_COMPONENT(Stalker, Component, Fields(_huntTime, _maxDistanceDelta, _hideAnimation));
};

struct CarEye {
  // The socket, and the pupil that moves in it.
  Ref<SceneObject> eyeParent, eye;
  float radiusOfMovement = 0;

  ENGINE_RECORD(CarEye, Fields(eyeParent, eye, radiusOfMovement));
};

// Eyes that watch the car, each pupil within its radius of its socket.
class StalkingEye : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<CarEye> eyes;
  Ref<SceneObject> _car;

  ENGINE_COMPONENT(StalkingEye, Component, Fields(eyes));
};

// A monkey riding a wheel of the car on a spring: the wheel's suspension is sprung softer and
// harder in turn, quicker while the car goes fast, and the spring's picture stretches with it.
class MonkeyWheelAnimation : public Component {
 public:
  enum class CarState { NotAccelerating, Accelerating };

  void ResetWheelAnimation();
  void StopAnimation();
  void UpdateSuspensionOnWheel(float dampingRatio, float frequency, float angle);
  void UpdateCarState();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void StartSequence();

  Ref<SpriteRenderer> WheelSpring;
  int wheelIndex = 0;
  Ref<Body> _carBody2D;
  Ref<engine::WheelJoint> _wheel;
  Tween _anim;
  float _lastYPos = 0;
  CarState _currentCarState = CarState::NotAccelerating,
           _previousCarState = CarState::NotAccelerating;
  float _downFrequency = 2;
  // Where each bounce springs back to: the frequency it rests at.
  float _upFrequency = 6;
  bool _isRightScene = false;
  float _downDefaultFrequency = 2, _upDefaultFrequency = 6, _decreaseTime = 0.5f,
        _increaseTime = 0.1f;
  float _downAccFrequency = 5, _speedThreshold = 15;
  bool _needTile = true;

  ENGINE_COMPONENT(MonkeyWheelAnimation, Component,
                   Fields(WheelSpring, wheelIndex, _isRightScene, _downDefaultFrequency,
                          _upDefaultFrequency, _decreaseTime, _increaseTime, _downAccFrequency,
                          _speedThreshold),
                   Operations(ResetWheelAnimation, StopAnimation, UpdateCarState));
};

}  // namespace Cars
