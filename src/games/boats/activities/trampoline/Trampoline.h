// The trampoline island. Opened, its own hero (the figure of the chosen boat) drops onto the
// membrane; each landing ties him to it, and while he has jump power left the membrane's way back
// up launches him again, one step weaker each time, until he stands. A tap on the trampoline adds
// a bounce, a tap inside the hero's area aims the next jump; pulled down with a finger and let go,
// he flies towards the side mirrored across the middle, and let go above the membrane he falls and
// bounces as hard as he fell.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "games/boats/touch/TouchTargetDispatcher.h"

namespace Vehicles {
class Sound;
}

namespace Boats {

class TrampolineHeroController;
class TrampolineLineShape;

enum class TrampolineStates { Disabled, Landing, Landed, Standing, Jumping, Dragging, DragEnded };

// A rectangle by its centre and size.
struct TrampolineArea {
  float x = 0, y = 0, width = 1, height = 1;

  ENGINE_RECORD(TrampolineArea, Fields(x, y, width, height));
};

// Minimum x and y, maximum x and y.
struct TrampolineBounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  bool Contains(Vec2 point) const {
    return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
  }
};

class TrampolineController : public Component {
 public:
  TrampolineStates currentState = TrampolineStates::Disabled;
  float percentSlowDownX = 0.3f;
  // Where the next jump goes; (0, 0) for none.
  Vec2 heroDestinationPosition{0, 0};

  void ShowIsland();
  void HideIsland();

  // The hero's area in the world: x about the trampoline, y as heights, edges included.
  TrampolineBounds GetHeroBounds();
  TrampolineBounds GetTampolineBounds() const { return _heroBounds; }
  bool ClickInRegion(Vec2 point) const { return _heroBounds.Contains(point); }

  // One bounce more, up to one past a full jump.
  void IncreaseJumpPower();
  void JumpHero(bool isNeedIncrease);
  void BounceFromTrampoline();
  void AttachHeroToTrampoline(bool isAttached);
  void DetachHeroFromTrampolineAndJump();

  int JumpPower() const { return _currentJumpPower; }
  void SetJumpPower(int power) { _currentJumpPower = power; }
  Vec2 JumpVector() const { return _currentjumpVector; }
  int MaxJumpSteps() const { return _maxJumpSteps; }
  float HeroOffsetY() const { return _heroOffsetY; }
  // The impulse of a jump with `power` steps.
  float JumpImpulse(int power);
  // The power towards `heroDestinationPosition` from the hero's feet, which also sets the jump's
  // direction and uses the aim up.
  int GetJumpPower();
  // The power of a fall from the hero's height.
  int PowerByHeight();
  // After a pull-down: aims at the side mirrored across the middle, higher the deeper the pull.
  void GetDraggingTargetVector();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  Vec3 HeroAt();
  float Feet();
  Vec3 MiddlePoint() const;
  float MiddleY() const;
  bool IsTopPoint();
  void OnLanding();
  void OnLanded();
  void CheckStanding();
  void Release();
  void ClampHero();
  void TakeHero();

  Ref<TrampolineHeroController> _heroController;
  float _heroOffsetY = 1.76f;
  Ref<SceneObject> _heroTransform;
  Ref<Body> _heroRigidbody2D;
  Ref<SceneObject> _trampolineMiddlePoint;
  Ref<FixedJoint> _trampolineFixedJoint;
  // The membrane's spring, pulling its middle back towards `_membraneRest`.
  Ref<TargetJoint> _membraneSpring;
  Ref<SceneObject> _membraneRest;
  Ref<TrampolineLineShape> _trampolineLinesController;
  float _minJumpForce = 70, _maxJumpForce = 260;
  int _maxJumpSteps = 10;
  TrampolineArea _trampolineSafeArea;
  TrampolineBounds _heroBounds;
  int _currentJumpPower = 0;
  Vec2 _currentjumpVector{0, 1};
  float _heroLastSpeed = -1, _heroLastPositionY = 0;
  bool _isNeedGetPowerAferDrag = false;
  Ref<Vehicles::Sound> _sound;

  ENGINE_COMPONENT(TrampolineController, Component,
                   Fields(percentSlowDownX, _heroController, _heroOffsetY, _trampolineMiddlePoint,
                          _trampolineFixedJoint, _membraneSpring, _membraneRest, _minJumpForce,
                          _maxJumpForce, _maxJumpSteps, _trampolineSafeArea),
                   Operations(ShowIsland, HideIsland, IncreaseJumpPower));
};

// The trampoline's tap area: every tap adds a bounce, and one inside the hero's area aims the next
// jump there.
class TrampolineInputController : public Component, public ITouchTarget {
 public:
  Ref<TrampolineController> trampolineController;

  bool TouchBegan(Vec2, int) override { return true; }
  void TouchMoved(Vec2, int) override {}
  void TouchEnded(Vec2, int) override {}
  void TouchCanceled(Vec2, int) override {}
  void TouchClick(Vec2 position, int fingerId) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  ENGINE_COMPONENT(TrampolineInputController, Component, Fields(trampolineController));
};

}  // namespace Boats
