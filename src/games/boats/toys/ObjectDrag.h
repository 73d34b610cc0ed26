// A loose toy of the voyage: on the sea, on an island's shelf, out of a dispenser. A finger drags
// it by a target joint, letting go leaves it to the physics, and a tap sends it into the boat.
// Held against the hero's mouth it may be eaten. While an island is open, a toy that is picked up
// moves into the island's container and leaves with the island.
#pragma once

#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/vehicles/track/Reusable.h"
#include "games/vehicles/track/TouchSystem.h"
#include "ui/widgets/URandom.h"

namespace Boats {

class CollectibleObjectPosition;
class ObjectOnShelf;

// The grab, the joint, the order and the home container, shared by the loose toys.
class DraggedToy : public Component,
                   public Vehicles::Reusable::Touchable::IDragTouchable,
                   public Vehicles::Reusable::TriggerReenter::ITriggerReenter {
 public:
  // Physics off: a trigger, kinematic and still. Physics on: solid, dynamic, in free play.
  void Stop();
  void Play();
  void SetOrder(int value);
  void SetOrder() { SetOrder(_order); }
  void SetActive(bool value) { _isActive = value; }
  void SetDefaultParent();
  // Into the open island's container, or home, once the present parent is active again.
  void ResetParent();
  void AddForce(Vec2 force);
  // A target joint of its own when it has none, switched off.
  void AddJoint2D();
  const Ref<Collider>& OwnCollider() const { return _collider; }

  bool IsTouching() const { return touching; }
  bool IsActive() const { return _isActive; }
  const Ref<Body>& Rigid() const { return rigid; }
  const Ref<TargetJoint>& Joint() const { return joint; }
  Ref<SceneObject> Parent() const { return parent; }
  void SetParentNode(Ref<SceneObject> node) { parent = node; }
  bool IsEnabled() const override { return Component::IsEnabled(); }
  bool CanReenterTrigger() const override { return _canReenter; }
  void SetCanReenterTrigger(bool value) override { _canReenter = value; }

  bool willDestroy = false;
  static constexpr int ReleasedOrder = -4;

 protected:
  void SetUp(float jointFrequency);
  void BeginDrag(Vec3 point);
  void MoveDrag(Vec3 point);
  void EndDrag();
  Vec2 WorldPoint(Vec3 screen) const;
  Task<> Reparent();

  Ref<SceneObject> parent;
  Ref<Body> rigid;
  Ref<TargetJoint> joint;
  bool touching = false;
  Ref<SpriteRenderer> _sprite;
  Ref<SortingGroup> _sorting;
  Ref<Collider> _collider;
  bool _isActive = true;
  int _order = ReleasedOrder;
  int _currentLayer = 0;
  Vec2 _offset;
  Vec3 _scale{1};
  Event<> _onDrag;
  bool _canReenter = false;
  Task<> _reparent;
  float _jointFrequency = 3;

  ENGINE_COMPONENT(DraggedToy, Component, Fields(parent, _onDrag, willDestroy));
};

class ObjectDrag : public DraggedToy, public ObjectDragShared {
 public:
  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override;

  // To `value` times its first size under whatever parent it has now.
  void SetScale(float value, float duration, Callback<> action = {});
  void SetVisible(bool value);
  void SetOnIslandOff();
  void SetLocalZ(float z);
  const Ref<CollectibleObjectPosition>& Collectible() const { return _collectibleObject; }

  bool IsEatable() const { return _isEatable; }
  bool IsEating() const { return eating; }
  void SetEating(bool value) { eating = value; }
  Vec3 OnShelfOffset() const { return _onShelfOffset; }
  float OnShelfRotation() const { return _onShelfRotation; }
  void ForgetShelf() { _objectOnShelf = {}; }

  bool eating = false, isDestroyed = false;
  Vec3 droppedBoatLocalPosition{0};
  bool canDropToBoat = true, isUnderTornado = false, isDroppedToBoat = false;

  static constexpr float DropDuration = 0.5f, JumpPower = 2, ClickZ = -1;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  bool _isDropingWithBoatChase = false;
  bool _isEatable = false;
  Vec3 _onShelfOffset{0};
  float _onShelfRotation = std::numeric_limits<float>::infinity();
  Event<> _onClick;
  Ref<ObjectOnShelf> _objectOnShelf;
  Ref<CollectibleObjectPosition> _collectibleObject;

  ENGINE_COMPONENT(ObjectDrag, DraggedToy,
                   Fields(_isDropingWithBoatChase, _isEatable, canDropToBoat, _onShelfOffset,
                          _onShelfRotation, _onClick),
                   Operations(SetActive, AddForce));
};

// The random row of toys of a holder: its own, or that of the holder it shares its row with, so
// that two holders side by side do not offer the same toy at once.
template <class Holder>
URandom& SharedSequence(Holder& self, const Ref<Holder>& sharedWith, std::optional<URandom>& own,
                        size_t count) {
  if (own) return *own;
  if (sharedWith && sharedWith != Ref<Holder>(&self)) return sharedWith->Sequence();
  return own.emplace(0, std::max(0, static_cast<int>(count) - 1));
}

// A shelf that shows one toy at a time, and puts another on half a second after one is taken.
// Two shelves may share one random sequence, so they do not show the same toy at once.
class ObjectOnShelf : public Component {
 public:
  void AddOnShelf();
  // The child has taken the shown toy.
  void DropOut();
  virtual void MoveObject();

  const Ref<ObjectDrag>& OnShelf() const { return _onshelf; }
  URandom& Sequence();

  static constexpr float DropInScale = 0.7f, RefillSeconds = 0.5f;

 protected:
  void OnFirstFrame() override;

  std::vector<TemplateKey> _templates;
  float _onShelfRotation = -30;
  int _onShelfOrder = -5, _hiddenOrder = -8;
  float _duration = 0.5f;
  Ref<ObjectOnShelf> _commonRandomWith;
  Event<> _onAdd;
  Ref<ObjectDrag> _onshelf;
  std::optional<URandom> rand;

  ENGINE_COMPONENT(ObjectOnShelf, Component,
                   Fields(_templates, _onShelfRotation, _onShelfOrder, _hiddenOrder, _duration,
                          _commonRandomWith, _onAdd),
                   Operations(AddOnShelf));
};

}  // namespace Boats
