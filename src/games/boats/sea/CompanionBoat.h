// A companion boat that overtakes the child's boat, greets it and sails away: `GenerateBoat`
// launches one behind the boat when a route zone calls it, `CharacterOnBoat` steers it.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Boats {

class BoatDrag;

class GenerateBoat : public Component {
 public:
  void Generate();
  void Destroying() { Object().Destroy(); }

 private:
  void OnDestroy() override;

  static constexpr float StartBehind = 30, StartY = -1;

  std::vector<Ref<SceneObject>> _boats;

  ENGINE_COMPONENT(GenerateBoat, Component, Fields(_boats), Operations(Generate));
};

class CharacterOnBoat : public Component {
 public:
  bool IsGoingAway() const { return _goAway; }

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  static inline const AnimationName greet{"Greet"};
  static constexpr float GreetAhead = 5;

  Ref<Animator> _heroAnimation;
  bool _goAway = false;
  Ref<BoatDrag> _boat;
  Vec3 _offSetPos{0};
  float _offSetX = 12.4f, _smoothHeroMoves = 0, _speed = 0.01f, _waitToGreet = 3.3f;
  float _offSetToDestroyConst = 30, _offSetToDestroy = 23, _initY = -1, _initZ = 0;
  Tween _tween;

  ENGINE_COMPONENT(CharacterOnBoat, Component,
                   Fields(_heroAnimation, _offSetX, (_speed, AtLeast(0)), _waitToGreet,
                          _offSetToDestroyConst, _offSetToDestroy, _initY, _initZ));
};

}  // namespace Boats
