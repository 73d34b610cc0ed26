// A flock of birds by an island: it waits off to one side, flies over to the island when the boat
// comes, flapping one bird after another, and then climbs away out of sight.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

namespace Boats {

// Puts one flock from its list 30 to 49 to its left, then steps 20 to the right with it.
class IslandBird : public Component {
 public:
  void Generate();
  Ref<Collider> GetCollider() const { return GetComponent<Collider>(); }

  static constexpr int LeastLead = 30, MostLead = 49;
  static constexpr float Step = 20;

 private:
  void OnFirstFrame() override { Generate(); }

  std::vector<Ref<SceneObject>> _birds;

  ENGINE_COMPONENT(IslandBird, Component, Fields(_birds), Operations(Generate));
};

class IslandBirdMove : public Component {
 public:
  bool isFly() const { return _isFly; }
  void SetIsFly(bool fly) { _isFly = fly; }

  Ref<SceneObject> target;

  // How far the flock climbs away past its target once it gets there.
  static constexpr Vec2 HideOffset{40, 15};
  static constexpr float WingDelay = 0.17f;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  Task<> StartWings();

  float movementSpeed = 4, _hideDuration = 4;
  bool _isFly = false;
  std::vector<Ref<Animator>> Animators;
  bool isAnimated = true;
  Vec3 _position;
  int _animatorCount = 0;

  ENGINE_COMPONENT(IslandBirdMove, Component,
                   Fields(target, (movementSpeed, AtLeast(0)), (_hideDuration, AtLeast(0)),
                          Animators),
                   Operations(SetIsFly));
};

}  // namespace Boats
