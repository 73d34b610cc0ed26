// The ship constructor's fox: a finger picks him up and carries him about. Once the boat is
// ready, dropping him over its side or tapping him makes him jump aboard; dropped anywhere else he
// goes back to his place. Tapped while boarding is not possible, he waves.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/view/Camera.h"
#include "engine/tween/Tween.h"
#include "games/boats/touch/TouchTargetDispatcher.h"

namespace Boats {

class ConstuctorManager;

class HeroDrag : public Component, public ITouchTarget, public TriggerHandler {
 public:
  static inline Ref<HeroDrag> instance;

  static constexpr float ReturnSeconds = 0.5f, Lean = 0.3f, MostLean = 30;
  static constexpr float TapJumpHeight = 2, TapJumpSeconds = 1.24f, DropJumpSeconds = 1;

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  void HeroDragEnded();
  void JumpToBoat();
  void KillBoarding() { _heroJumpToBoatSequence.Kill(); }
  // Back from a pause mid-drag, he is let go where he is.
  void OnPause(bool paused) override;

  bool isPosition = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Vec3 WorldPoint(Vec2 screen);
  void Fire(std::string_view trigger);

  bool _touchBegan = false;
  int _touchId = -1;
  float _targetJointFreq = 5, _speechBubbleFadeDuration = 0.2f;
  Vec3 _offset{0};
  Ref<TargetJoint> joint;
  Ref<Body> rigid;
  Ref<Animator> _animator;
  Tween _heroJumpToBoatSequence;
  float _delayBeforeJump = 0.5f, _onDragJumpForce = 0.5f;
  Ref<ConstuctorManager> _manager;
  Ref<Camera> _cameraMain;

  ENGINE_COMPONENT(HeroDrag, Component,
                   Fields((_targetJointFreq, AtLeast(0)), (_speechBubbleFadeDuration, AtLeast(0)),
                          (_delayBeforeJump, AtLeast(0)), _onDragJumpForce));
};

}  // namespace Boats
