/*
 * Turns a finger's touches into a drag by a spring joint, and ends it either in a jump to the seat
 * or in a glide back to the starting place. TouchBegan makes the body dynamic and switches the
 * joint on, TouchMoved shifts the joint's target, and HeroDragEnded undoes both, after a release
 * as well as after a pause. The manager's flags are shared state: `cancelAllActions` blocks new
 * drags, `canJumpToBoat` permits boarding, and `jumping` is set when the jump starts and cleared
 * when it lands and the island closes.
 */
#include "games/boats/hero/HeroDrag.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/activities/constructor/ConstuctorManager.h"
#include "games/boats/activities/constructor/SpeechBubble.h"

namespace Boats {

void HeroDrag::OnCreate() { instance = Ref<HeroDrag>(this); }

// Another instance may have taken the slot since, so it is emptied only while it still points
// here.
void HeroDrag::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void HeroDrag::OnEnable() { TouchTargetDispatcher::Register(*this, 10); }

void HeroDrag::OnDisable() {
  TouchTargetDispatcher::Unregister(*this);
  // The island closed under the finger: that drag is over.
  if (_touchBegan) {
    // Reset by hand and not through HeroDragEnded, which could start a jump or a glide on an
    // object being disabled.
    _touchBegan = false;
    _touchId = -1;
    if (joint) joint->SetEnabled(false);
    if (rigid) rigid->SetType(BodyType::Kinematic);
  }
}

void HeroDrag::OnFirstFrame() {
  joint = GetComponent<TargetJoint>();
  // A joint already on the object keeps its own settings. One added here starts disabled, so
  // nothing pulls on him before a drag.
  if (!joint) {
    joint = Object().AddComponent<TargetJoint>();
    joint->SetFrequency(_targetJointFreq);
    joint->SetAutoTarget(true);
    joint->SetEnabled(false);
  }
  rigid = GetComponent<Body>();
  _manager = ConstuctorManager::instance;
  _animator = Object().GetComponentInChildren<Animator>(Search::All);
}

// The camera is looked up on first use and kept. Without one, screen coordinates pass through as
// world ones.
Vec3 HeroDrag::WorldPoint(Vec2 screen) {
  if (!_cameraMain) _cameraMain = Camera::Main();
  return _cameraMain ? _cameraMain->ScreenToWorld(Vec3(screen, 0)) : Vec3(screen, 0);
}

void HeroDrag::Fire(std::string_view trigger) {
  if (_animator && _animator->HasParameter(trigger)) _animator->SetTrigger(trigger);
}

void HeroDrag::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == ConstantsBoat::shipSideTag) isPosition = true;
}

void HeroDrag::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() == ConstantsBoat::shipSideTag) isPosition = false;
}

bool HeroDrag::TouchBegan(Vec2 position, int fingerId) {
  if (_touchBegan || !_manager || _manager->cancelAllActions) return false;
  // The glide home from an earlier drag may still be running and would fight the joint over his
  // position.
  Tweens::Kill(Ref<SceneObject>(&Object()));
  _touchBegan = true;
  _touchId = fingerId;
  _manager->isAction = true;
  if (rigid) rigid->SetType(BodyType::Dynamic);
  // Keeps the gap between his origin and the finger, so he does not snap to it: held at x 2.5
  // while standing at 3, the offset is 0.5, and a finger at 4 aims him at 4.5.
  _offset = Object().Position() - WorldPoint(position);
  if (joint) {
    // The target is put where he already stands before the joint is enabled, so an old target
    // cannot yank him.
    joint->SetTarget(Vec2(Object().Position()));
    joint->SetEnabled(true);
  }
  if (rigid) rigid->SetFreezeRotation(true);
  return true;
}

void HeroDrag::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId || !_manager) return;
  if (_manager->cancelAllActions || !_manager->canDragHero) return;
  const Vec3 world = WorldPoint(position) + _offset;
  if (joint) joint->SetTarget({world.x, world.y});
  if (_manager->speechBubble)
    _manager->speechBubble->FadeOutWithChildren(_speechBubbleFadeDuration);
  if (rigid) {
    const float rotation = rigid->Rotation();
    // Sideways speed becomes a lean, eased in by 30% of the difference at each move. From upright
    // at speed 50, the lean is capped at 30, so the rotation goes to 9, then to 15.3 on the next
    // move.
    const float lean = std::clamp(rigid->Velocity().x, -MostLean, MostLean);
    rigid->SetRotation(rotation + (lean - rotation) * Lean);
  }
}

void HeroDrag::TouchEnded(Vec2 position, int fingerId) {
  if (_touchBegan && fingerId == _touchId) HeroDragEnded();
}

void HeroDrag::TouchClick(Vec2 position, int fingerId) {
  // A click from the finger still dragging is ignored, so a tap can board only if TouchEnded came
  // before it. That call also clears `isAction`, which is tested below.
  if (_touchBegan && fingerId == _touchId) return;
  if (!_manager) return;
  if (_manager->isAction || !_manager->canJumpToBoat) {
    Fire("Greet");
    return;
  }
  _manager->isAction = _manager->cancelAllActions = true;
  JumpToBoat();
}

void HeroDrag::OnPause(bool paused) {
  if (!paused && _touchBegan) HeroDragEnded();
}

// Ends the drag whatever the cause. The joint goes off and the body becomes kinematic before any
// tween starts, so physics does not compete with the tween for his position.
void HeroDrag::HeroDragEnded() {
  _touchBegan = false;
  _touchId = -1;
  if (rigid) rigid->SetFreezeRotation(false);
  if (joint) joint->SetEnabled(false);
  if (rigid) rigid->SetType(BodyType::Kinematic);
  if (!_manager) return;
  // Boarding needs both the manager's permission and contact with the ship's side. With either
  // missing he goes home.
  if (_manager->canJumpToBoat && isPosition) {
    _manager->isAction = _manager->cancelAllActions = true;
    JumpToBoat();
  } else {
    Ref<SceneObject> self(&Object());
    Tweens::Kill(self);
    if (rigid) {
      rigid->SetAngularVelocity(0);
      rigid->SetVelocity({0, 0});
    }
    // Only the lean about z is undone; the other two angles stay.
    Object().SetAngles({Object().Angles().x, Object().Angles().y, 0});
    if (_manager->_initHero) {
      // A jump can begin during the half second of the glide, so the bubble comes back only if
      // `jumping` is still false on arrival.
      Tweens::Move(self, _manager->_initHero->Position(), ReturnSeconds).OnComplete(this, [this] {
        if (_manager && !_manager->jumping && _manager->speechBubble)
          _manager->speechBubble->FadeInWithChildren(_speechBubbleFadeDuration);
      });
    }
  }
  _manager->isAction = false;
}

// Reached from a drop over the side and from a tap. It withdraws `canDragHero` and `canJumpToBoat`
// first, so a tap during the jump gets a greeting and no second jump.
void HeroDrag::JumpToBoat() {
  if (!_manager) return;
  ConstuctorManager& manager = *_manager;
  manager.isAction = manager.cancelAllActions = true;
  if (manager.speechBubble) manager.speechBubble->OnIslandClose();
  manager.jumping = true;
  manager.canDragHero = manager.canJumpToBoat = false;
  _heroJumpToBoatSequence.Kill();
  Ref<SceneObject> self(&Object());
  Tweens::Kill(self);
  // Let go from a drag he may still be moving: the jump alone carries him aboard.
  if (rigid) {
    rigid->SetVelocity({0, 0});
    rigid->SetAngularVelocity(0);
  }
  // With no seat set he jumps on the spot, and the landing steps still run.
  const Vec3 seat = manager.heroPos ? manager.heroPos->Position() : Object().Position();
  if (_animator && _animator->HasParameter("IsOnBoat")) _animator->SetBool("IsOnBoat", true);
  auto landed = [this] {
    if (!_manager) return;
    _manager->jumping = false;
    _manager->IslandClose();
  };
  // Over the ship's side he hops at once, 0.5 high for 1 second. From elsewhere he waits 0.5
  // seconds and then jumps 2 high for 1.24, landing 1.74 seconds after the tap.
  if (isPosition) {
    Fire("Land");
    _heroJumpToBoatSequence =
        Tweens::Sequence()
            .Append(Tweens::Jump(self, seat, _onDragJumpForce, 1, DropJumpSeconds))
            .AppendCall(this, landed);
  } else {
    Fire("Jump");
    _heroJumpToBoatSequence =
        Tweens::Sequence()
            .AppendInterval(_delayBeforeJump)
            .Append(Tweens::Jump(self, seat, TapJumpHeight, 1, TapJumpSeconds).Ease(Ease::OutSine))
            .AppendCall(this, landed);
  }
}

}  // namespace Boats
