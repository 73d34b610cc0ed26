// The bubble machine: a plane that flies into it from either side is pulled to that side's start,
// carried through to the far side and wrapped in the plane's soap bubble, which lifts it away until
// it bursts. The plane then flies on by itself, and a second after the burst the machine takes a
// plane again.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Contacts.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "kit/gamebase/Resettable.h"

namespace Planes {

class PlaneBubbleController;
class PlaneManualModeController;

namespace Bubbles {

class BubbleMachine;

// One of the machine's two entrances.
class BubbleMachineTrigger : public GameBase::ResettableComponent, public TriggerHandler {
 public:
  static constexpr std::string_view PlayerTag = "Player";

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<BubbleMachine> _bubbleMachine;

  ENGINE_COMPONENT(BubbleMachineTrigger, GameBase::ResettableComponent, Fields(_bubbleMachine));
};

class BubbleMachine : public Component {
 public:
  static constexpr float PullingPlaneTime = 0.3f, ReadyAgainDelay = 1;

  // A plane flew into `trigger`; nothing while another is inside.
  void Catch(Ref<BubbleMachineTrigger> trigger, Ref<PlaneBehaviour> plane);
  // The bubble burst: the plane flies on, and the machine is ready again a second later.
  void StartResetBubbleRing();
  bool IsPlaneIn() const { return _isPlaneIn; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Carry(Ref<SceneObject> start, Ref<SceneObject> finish, std::string_view trigger,
             float direction);
  void SetTriggers(bool on);
  void GiveBack();
  void Ready();
  Ref<PlaneBubbleController> Bubble();

  Ref<BubbleMachineTrigger> _leftTrigger, _rightTrigger;
  Ref<SceneObject> _leftStart, _rightStart, _leftFinish, _rightFinish;
  Ref<Animator> _animator;
  std::string _moveRightTrigger = "Right", _moveLeftTrigger = "Left";
  float _inflationTime = 1;
  // The plane's own bubble when none is given.
  Ref<SceneObject> _planeBubble;
  Ref<PlaneBubbleController> _planeBubbleController;
  Ref<PlaneBehaviour> _planeBehaviour;
  Ref<PlaneManualModeController> _planeModeController;
  bool _isPlaneIn = false;
  Sequence _carry;
  Tween _ready;

  ENGINE_COMPONENT(BubbleMachine, Component,
                   Fields(_leftTrigger, _rightTrigger, _leftStart, _rightStart, _leftFinish,
                          _rightFinish, _animator, _moveRightTrigger, _moveLeftTrigger,
                          (_inflationTime, AtLeast(0)), _planeBubble),
                   Operations(StartResetBubbleRing));
};

}  // namespace Bubbles
}  // namespace Planes
