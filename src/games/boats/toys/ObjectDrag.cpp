/*
 * Lets toys be dragged by a spring joint, and keeps shelves stocked with them. SetUp prepares a
 * toy's body, joint and drawing order; a touch then goes through BeginDrag, MoveDrag and EndDrag,
 * while a click hands the toy to DropToBoat. Stop and Play switch a toy between resting in a
 * holder and moving under physics. A shelf makes its toy in AddOnShelf, gives it up in DropOut
 * when it is touched, and refills itself after RefillSeconds.
 */
#include "games/boats/toys/ObjectDrag.h"

#include "core/signals/SceneTransition.h"
#include "engine/animation/Animator.h"
#include "engine/render/view/Camera.h"
#include "engine/tween/Tweens.h"
#include "games/boats/islands/Island.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/boats/toys/Collectible.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/vehicles/track/ObjectView.h"

namespace Boats {

namespace {

constexpr float ToyJointFrequency = 3, ToyJointForce = 1000;
constexpr float ShelfJumpPower = 0.7f, ShelfOrderDelay = 0.3f, ShelfZ = 0.01f;
constexpr float TakenScaleSeconds = 0.5f;

}  // namespace

// --- The grab ---

void DraggedToy::SetUp(float jointFrequency) {
  SetDefaultParent();
  _sprite = GetComponent<SpriteRenderer>();
  _sorting = GetComponent<SortingGroup>();
  if (_sprite) {
    _order = _sprite->Order();
  } else if (!_sorting) {
    _sorting = Object().AddComponent<SortingGroup>();
    _sorting->SetOrder(ReleasedOrder);
  }
  rigid = GetComponent<Body>();
  _collider = GetComponent<Collider>();
  if (rigid) rigid->SetContinuous(true);
  _jointFrequency = jointFrequency;
  AddJoint2D();
  _isActive = true;
  touching = false;
  // SetScale measures from this size, so SetUp has to run before anything resizes the toy.
  _scale = Object().LocalScale();
  _currentLayer = Object().Layer();
}

void DraggedToy::AddJoint2D() {
  if (!joint) joint = GetComponent<TargetJoint>();
  // The joint pulls on a body, so a toy without one gets no joint and is not moved by a drag.
  if (joint || !rigid) return;
  joint = Object().AddComponent<TargetJoint>();
  joint->SetFrequency(_jointFrequency);
  joint->SetAutoTarget(false);
  joint->SetMaxForce(ToyJointForce);
  joint->SetEnabled(false);
}

void DraggedToy::Stop() {
  if (!rigid) return;
  if (_collider) _collider->SetTrigger(true);
  rigid->SetType(BodyType::Kinematic);
  // A kinematic body keeps its velocity, so without these two calls the toy would drift or spin on
  // in its holder.
  rigid->SetVelocity({0, 0});
  rigid->SetAngularVelocity(0);
}

void DraggedToy::Play() {
  if (!rigid) return;
  Object().SetLayer(_currentLayer);
  if (_collider) _collider->SetTrigger(false);
  rigid->SetType(BodyType::Dynamic);
  willDestroy = true;
}

void DraggedToy::SetOrder(int value) {
  if (_sprite) {
    _sprite->SetOrder(value);
  } else if (_sorting) {
    _sorting->SetOrder(value);
  }
}

void DraggedToy::SetDefaultParent() {
  if (!parent && BoatSceneController::instance)
    parent = BoatSceneController::instance->bouyContainer;
}

void DraggedToy::ResetParent() {
  if (Object().IsActive()) {
    // Two waits at once could each set a parent, so the earlier one is stopped first.
    _reparent.Stop();
    _reparent = StartRoutine(Reparent());
  }
  Vec3 local = Object().LocalPosition();
  if (local.z > 1) Object().SetLocalPosition({local.x, local.y, 0.1f});
}

Task<> DraggedToy::Reparent() {
  // A parent switched off (a shelf's island closing) is waited out.
  while (Object().Parent() && !Object().Parent()->IsActive()) co_await NextFrame();
  Island* open = Island::Current();
  // The open island's container comes first, then parent; with neither, the toy stays where it is.
  Ref<SceneObject> home = open && open->Objects() ? open->Objects() : parent;
  if (home) Object().SetParent(home);
}

void DraggedToy::AddForce(Vec2 force) {
  if (rigid) rigid->AddForce(force);
}

Vec2 DraggedToy::WorldPoint(Vec3 screen) const {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return {screen.x, screen.y};
  Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
  return {world.x, world.y};
}

void DraggedToy::BeginDrag(Vec3 point) {
  _onDrag();
  ResetParent();
  touching = true;
  // Has to be read before Play, which turns the trigger off.
  if (_collider && !_collider->IsTrigger()) _canReenter = true;
  Vec3 at = Object().Position();
  // Keeps the toy from jumping under the finger: grabbed at (4, 2) while it stands at (5, 2), it
  // keeps an offset of (1, 0), and a finger at (6, 3) pulls it to (7, 3).
  _offset = Vec2(at.x, at.y) - WorldPoint(point);
  SetOrder(_order);
  if (rigid) {
    Play();
    if (joint) {
      joint->SetTarget(WorldPoint(point) + _offset);
      joint->SetEnabled(true);
    }
  }
}

void DraggedToy::MoveDrag(Vec3 point) {
  if (rigid && joint) joint->SetTarget(WorldPoint(point) + _offset);
}

void DraggedToy::EndDrag() {
  touching = false;
  if (!rigid) return;
  if (joint) joint->SetEnabled(false);
  SetOrder(ReleasedOrder);
}

// --- The loose toy ---

void ObjectDrag::OnCreate() { SetUp(ToyJointFrequency); }

void ObjectDrag::OnFirstFrame() {
  _objectOnShelf = Object().GetComponentInParent<ObjectOnShelf>(Search::All);
  _collectibleObject = GetComponent<CollectibleObjectPosition>();
  SceneTransition::OnBoatsLoaded.Add(this, &ObjectDrag::SetDefaultParent);
}

void ObjectDrag::OnDestroy() {
  SceneTransition::OnBoatsLoaded.Remove(this, &ObjectDrag::SetDefaultParent);
  // Tweens aimed at the toy must not run on after it is gone.
  Tweens::Kill(&Object());
}

void ObjectDrag::OnTouchBegan(Vec3 point, int touchId) {
  // Comes before the check of _isActive, since a toy rests on its shelf switched off and DropOut
  // calls SetActive(true). The field is cleared so that later touches do not empty the shelf
  // again.
  if (_objectOnShelf) {
    Ref<ObjectOnShelf> shelf = _objectOnShelf;
    _objectOnShelf = {};
    shelf->DropOut();
  }
  if (_collectibleObject && _collectibleObject->isOnIsland()) SetLocalZ(ClickZ);
  if (!_isActive) return;
  isDroppedToBoat = false;
  BeginDrag(point);
}

void ObjectDrag::OnTouchMoved(Vec3 point, int touchId) {
  if (_isActive) MoveDrag(point);
}

void ObjectDrag::OnTouchEnded(Vec3 point, int touchId) {
  if (_isActive) EndDrag();
}

void ObjectDrag::OnClick() {
  if (!_isActive) return;
  _onClick();
  Ref<DropToBoat> boat = DropToBoat::Instance;
  if (!canDropToBoat || !boat) return;
  boat->DropIn(*this, _isDropingWithBoatChase, DropDuration, JumpPower);
  if (_collectibleObject && _collectibleObject->isOnIsland()) SetLocalZ(ClickZ);
  // A toy that met a busy boat waits in the boat's _entered, and OnFrame there loads it only when
  // it is not being touched.
  touching = false;
}

void ObjectDrag::SetOnIslandOff() {
  if (_collectibleObject) _collectibleObject->SetOnIsland(false);
}

void ObjectDrag::SetLocalZ(float z) {
  Vec3 local = Object().LocalPosition();
  Object().SetLocalPosition({local.x, local.y, z});
}

void ObjectDrag::SetScale(float value, float duration, Callback<> action) {
  Vec3 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1);
  // Cancels the parent's scale: a toy of first size 1 asked for 0.8 under a parent of world scale
  // 2 gets the local scale 0.4, which shows as 0.8.
  Vec3 target = _scale * value / parentScale;
  Tween tween = Tweens::Scale(&Object(), target, duration);
  if (action) tween.OnComplete(std::move(action));
}

void ObjectDrag::SetVisible(bool value) {
  Object().SetActive(value);
  if (_sprite) {
    _sprite->SetEnabled(value);
    return;
  }
  for (SceneObject& child : Object().Children()) {
    if (auto sprite = child.GetComponent<SpriteRenderer>()) sprite->SetEnabled(value);
  }
}

// --- The shelf ---

URandom& ObjectOnShelf::Sequence() {
  return SharedSequence(*this, _commonRandomWith, rand, _templates.size());
}

void ObjectOnShelf::OnFirstFrame() {
  AddOnShelf();
  // A slide under way goes on where it was when the island is shown again.
  if (Ref<Animator> animator = Object().GetComponentInParent<Animator>(Search::All))
    animator->SetKeepsStateWhenInactive(true);
}

void ObjectOnShelf::AddOnShelf() {
  if (_templates.empty() || _onshelf) return;
  _onAdd();
  // The remainder keeps a draw inside the list: with three templates a 5 becomes index 2.
  const TemplateKey& key = _templates.at(Sequence().Next() % _templates.size());
  Ref<SceneObject> made = Instantiate(key.key, {.parent = &Object()});
  Ref<ObjectDrag> toy = made->GetComponent<ObjectDrag>();
  if (!toy) {
    made->Destroy();
    return;
  }
  _onshelf = toy;
  made->SetLocalScale(Vec3(DropInScale));
  made->SetLocalPosition(toy->OnShelfOffset());
  toy->SetOrder(_hiddenOrder);
  // Resting in a holder it stays seen, wherever the camera is.
  if (auto view = made->GetComponent<Vehicles::Reusable::ObjectView>()) view->SetEnabled(false);
  toy->SetEnabled(false);
  if (auto collectible = made->GetComponent<CollectibleObjectPosition>())
    collectible->SetOnIsland(true);
  toy->Stop();
  toy->SetActive(false);
  MoveObject();
  // A toy without a finite rotation of its own takes the shelf's.
  float angle = std::isfinite(toy->OnShelfRotation()) ? toy->OnShelfRotation() : _onShelfRotation;
  Tweens::LocalRotate(made, {0, 0, angle}, 0.5f);
  CallAfter(ShelfOrderDelay, [this, toy] {
    // The toy may have been taken during the delay, and its order then belongs to its new place.
    if (toy && toy->Object().Parent() == Ref<SceneObject>(&Object())) toy->SetOrder(_onShelfOrder);
  });
}

void ObjectOnShelf::MoveObject() {
  Ref<ObjectDrag> toy = _onshelf;
  Vec3 offset = toy->OnShelfOffset();
  Tweens::LocalJump(&toy->Object(), {offset.x, offset.y, ShelfZ}, ShelfJumpPower, 1, _duration)
      .OnComplete(this, [toy] {
        if (toy) toy->SetEnabled(true);
      });
}

void ObjectOnShelf::DropOut() {
  Ref<ObjectDrag> toy = _onshelf;
  if (!toy) return;
  // A toy still under the shelf is released in full; one that has already moved elsewhere only
  // gets its size back, at once.
  if (toy->Object().Parent() == Ref<SceneObject>(&Object())) {
    toy->ResetParent();
    toy->SetOrder(1);
    toy->Play();
    toy->SetActive(true);
    toy->SetScale(1, TakenScaleSeconds);
    if (auto view = toy->GetComponent<Vehicles::Reusable::ObjectView>()) view->SetEnabled(true);
  } else {
    toy->SetScale(1, 0);
  }
  // Emptied before the refill, because AddOnShelf does nothing while a toy is noted here.
  _onshelf = {};
  if (Island* open = Island::Current()) open->CheckObjectsCount();
  CallAfter(RefillSeconds, &ObjectOnShelf::AddOnShelf);
}

}  // namespace Boats
