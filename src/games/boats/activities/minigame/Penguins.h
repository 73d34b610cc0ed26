// The penguins of the bay. A finger picks one up and carries it through the air and the water; let
// go over a free place (an ice floe or a spot on the shore) it jumps in, and anywhere else it falls
// and swims. A penguin lost off the screen swims back by itself.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/Renderer.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/vehicles/track/TouchSystem.h"

namespace Boats {

class PenguinDrag : public Component,
                    public Vehicles::Reusable::Touchable::IDragTouchable,
                    public TriggerHandler {
 public:
  Ref<Body> rigid;
  Ref<TargetJoint> joint;
  bool touching = false;
  // Resting on a place.
  bool isDropped = false;
  // At home or on a place, not yet picked up.
  bool isOnIsland = true;
  bool isComingBack = false;

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override;
  bool IsEnabled() const override { return Component::IsEnabled(); }

  bool IsTouching() const { return touching; }
  bool IsActive() const { return _isActive; }
  void SetActive(bool active) { _isActive = active; }
  void SetOrder(int order);
  // Back to the world's physics, as its own layer, solid.
  void Play();
  void ResetRigidbody(bool isKinematic);
  void ResetTransform();
  void DropToIsland(Ref<SceneObject> parent);
  void DropToIslandWithAnimation(Ref<SceneObject> parent, Callback<> onComplete);
  void DropOut();
  // Swims back into view from the nearer side, then home.
  void ComeBack();
  // Home again, resting, ready to be picked up.
  void ResetPenguin();
  float GetDistanceWithCameraX() const;
  float GetDistanceWithCameraY() const;

  static constexpr float DropSeconds = 0.4f, ComeBackSeconds = 3, SwimHomeSeconds = 7;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Vec3 WorldPoint(Vec3 screen);
  void SetLocalZ(float z);
  void SetTrigger(bool trigger);
  void StopTweens();

  Ref<SceneObject> _initParent;
  Vec3 _initPosition{0};
  Ref<SortingGroup> _sorting;
  Ref<Collider> _collider;
  bool _isActive = true;
  int _currentLayer = 0;
  Vec2 _offset{0};
  Ref<Animator> _animator;
  Event<> _onClick, _onDrag, _onEndDrag;
  Ref<Camera> _cameraMain;

  ENGINE_COMPONENT(PenguinDrag, Component, Fields(_onClick, _onDrag, _onEndDrag),
                   Operations(ResetPenguin, ComeBack, DropOut, Play));
};

// A place that holds one penguin: one let go inside it jumps in, and one carried out of it frees
// it.
class PenguinDrop : public Component, public TriggerHandler {
 public:
  void DropIn(Ref<PenguinDrag> penguin, bool withAnimation);
  void DropOut(Ref<PenguinDrag> penguin);
  void DropInDefaultPenguin();

  bool IsTaken() const { return _isDropped; }
  Ref<PenguinDrag> Dropped() const { return _droppedPenguinDrag; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Ref<PenguinDrag> PenguinOf(Collider& other) const;
  void OnDroppedIn(Ref<PenguinDrag> penguin);

  Ref<PenguinDrag> _defaultPenguinDrag, _enteredPenguinDrag, _droppedPenguinDrag;
  bool _isDropped = false;
  std::string _penguin = "Penguin";

  ENGINE_COMPONENT(PenguinDrop, Component, Fields(_defaultPenguinDrag, _penguin),
                   Operations(DropInDefaultPenguin));
};

// Two levels below a penguin, on its picture: once that is out of sight, the penguin comes back.
class PenguinReturn : public Component {
 public:
  static constexpr float FarAway = 15, Near = 5;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Renderer> _spriteRenderer;
  Ref<PenguinDrag> _penguinDrag;

  ENGINE_COMPONENT(PenguinReturn, Component);
};

}  // namespace Boats
