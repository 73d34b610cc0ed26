/*
 * Lets loose things on the sea react to triggers, touches and timers. The current and the funnel
 * keep lists of what is inside them: trigger calls fill and empty these lists, and physics steps
 * or stay calls act on them. Gift boxes run on a chain of delayed calls, each step relying on the
 * one before. The tornado's eye works through two coroutines whose flags shut out touches and
 * further catches while either runs. Toys and bodies can vanish between calls, so references held
 * across time are tested again before use.
 */
#include "games/boats/toys/SeaToys.h"

#include "core/signals/SceneTransition.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/vehicles/track/ObjectView.h"

namespace Boats {

// --- Rubber toys ---

void RubberToyDrag::OnCreate() { SetUp(JointFrequency); }

void RubberToyDrag::OnFirstFrame() {
  SceneTransition::OnBoatsLoaded.Add(this, &RubberToyDrag::SetDefaultParent);
  FinishShared::onFinish.Add(this, &RubberToyDrag::SetInActive);
  IslandShared::onOpenAction.Add(this, &RubberToyDrag::DisableObject);
  IslandShared::onCloseAction.Add(this, &RubberToyDrag::EnableObject);
}

// Mirrors OnFirstFrame: the events belong to other classes and can outlive this toy, so a handler
// left behind would be called on a destroyed object. An event added there needs its removal here.
void RubberToyDrag::OnDestroy() {
  SceneTransition::OnBoatsLoaded.Remove(this, &RubberToyDrag::SetDefaultParent);
  FinishShared::onFinish.Remove(this, &RubberToyDrag::SetInActive);
  IslandShared::onOpenAction.Remove(this, &RubberToyDrag::DisableObject);
  IslandShared::onCloseAction.Remove(this, &RubberToyDrag::EnableObject);
  Tweens::Kill(&Object());
}

// A drag cut short here never reaches EndDrag, because OnTouchEnded checks _isActive first. That
// is why the joint and the touching flag are reset directly.
void RubberToyDrag::SetInActive() {
  if (joint) joint->SetEnabled(false);
  touching = false;
  _isActive = false;
}

void RubberToyDrag::OnTouchBegan(Vec3 point, int touchId) {
  if (_isActive) BeginDrag(point);
}

void RubberToyDrag::OnTouchMoved(Vec3 point, int touchId) {
  if (_isActive) MoveDrag(point);
}

void RubberToyDrag::OnTouchEnded(Vec3 point, int touchId) {
  if (_isActive) EndDrag();
}

// --- Currents ---

void ToyForce::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() != _layerIndexOfRubberToys) return;
  Ref<Body> body = other.Object().GetComponentInParent<Body>();
  // A toy with several colliders reports several entries, but its body is listed once and so gets
  // one push per step.
  if (body && std::ranges::find(_inside, body) == _inside.end()) _inside.push_back(body);
}

void ToyForce::OnTriggerExit(Collider& other) {
  Ref<Body> body = other.Object().GetComponentInParent<Body>();
  // No layer check is needed on the way out: erasing a body that was never listed changes nothing.
  std::erase(_inside, body);
}

void ToyForce::OnPhysicsStep() {
  // A body can be destroyed while still listed, so empty references go before the loop
  // dereferences them.
  std::erase_if(_inside, [](const Ref<Body>& body) { return !body; });
  // Each toy by its own body: the current carries them all along.
  for (const Ref<Body>& body : _inside) {
    // Hidden toys, such as those turned off while an island is open, are passed over but not
    // removed here.
    if (!body->Object().IsActive()) continue;
    // The comparison is strict: with the default limit of 2, a mass of 2 takes _value and a mass
    // of 2.5 takes _valueForSubmarines.
    body->AddForce(body->Mass() > _massOfSubmarines ? _valueForSubmarines : _value);
  }
}

// --- Gifts ---

void GiftBoxOpen::OnCreate() {
  // A parent set in the component's fields wins; the scene controller's container is only the
  // fallback, and _parent stays empty if there is no controller yet.
  if (!_parent && BoatSceneController::instance)
    _parent = BoatSceneController::instance->bouyContainer;
}

// Opens once, as _opening is never cleared. Counted from the call, the event fires at 0.5 s, the
// particles show at 1.5 s and the gift appears at 2.5 s.
void GiftBoxOpen::OpenGiftBox() {
  if (_opening) return;
  _opening = true;
  Ref<SceneObject> box = Object().Parent() ? Object().Parent() : Ref<SceneObject>(&Object());
  // The body is stopped and taken out of the simulation so that physics does not pull against the
  // tweens that lift the box.
  if (auto body = box->GetComponent<Body>()) {
    body->SetType(BodyType::Kinematic);
    body->SetVelocity({0, 0});
    body->SetEnabled(false);
  }
  Vec3 at = Object().Position();
  // The target is measured from this object, not from the box node: with this object at y 1, the
  // box goes to y 4.5.
  Tweens::Move(box, {at.x, at.y + Lift, 0}, LiftSeconds).Ease(_move_Ease);
  Tweens::LocalRotate(box, {0, 0, 0}, LiftSeconds).Ease(_move_Ease);
  CallAfter(LiftSeconds, &GiftBoxOpen::InvokeTrigger);
  CallAfter(LiftSeconds + Pause, &GiftBoxOpen::ShowParticles);
  CallAfter(LiftSeconds + 2 * Pause, &GiftBoxOpen::ShowGift);
}

void GiftBoxOpen::ShowParticles() {
  if (_particles) _particles->SetActive(true);
}

void GiftBoxOpen::ShowGift() {
  if (_gifts.empty()) return;
  Ref<SceneObject> box = Object().Parent() ? Object().Parent() : Ref<SceneObject>(&Object());
  _gift = Instantiate(Random::Pick(_gifts).key, {.parent = box});
  Ref<Collider> collider = _gift->GetComponent<Collider>();
  // Collider and body stay out of play while the gift grows; the end of the sequence gives them
  // back.
  if (collider) collider->SetEnabled(false);
  _gift->SetLocalScale(Vec3(0));
  Ref<Body> body = _gift->GetComponent<Body>();
  if (body) body->SetType(BodyType::Kinematic);
  Ref<SceneObject> gift = _gift, parent = _parent;
  Tweens::LocalMoveY(gift, Object().LocalPosition().y + GiftRise, 1).Ease(_move_Ease);
  // The gift grows from nothing to 0.8 in the first second and settles to 0.6 in the next, so it
  // is released after 2 s. The callback holds its own references and tests them, since objects may
  // be gone by then.
  Tweens::Sequence()
      .Append(Tweens::Scale(gift, 0.8f, 1))
      .Append(Tweens::Scale(gift, 0.6f, 1))
      .OnComplete(this, [gift, parent, collider, body, box] {
        if (!gift) return;
        if (body) body->SetType(BodyType::Dynamic);
        if (collider) collider->SetEnabled(true);
        // The gift is a child of the box until now, so it has to move out before the box is
        // switched off below, or it would vanish with it.
        if (parent) gift->SetParent(parent);
        if (auto view = gift->GetComponent<Vehicles::Reusable::ObjectView>())
          view->SetEnabled(true);
        if (box) box->SetActive(false);
      });
}

// The event fires even when there are no gifts to pick from. The gift is made under this object
// and then handed to its parent, so DisableThisObject does not hide it.
void GiftToyOpen::ShowGift() {
  _onGiftOpen();
  if (_gifts.empty()) return;
  Ref<SceneObject> gift = Instantiate(Random::Pick(_gifts).key, {.parent = &Object()});
  if (Object().Parent()) gift->SetParent(Object().Parent());
  gift->SetLocalScale({0.5f, 0.5f, 0});
  Vec3 local = gift->LocalPosition();
  gift->SetLocalPosition({local.x, local.y, -1});
  if (Ref<ObjectDrag> toy = gift->GetComponent<ObjectDrag>()) {
    toy->ResetParent();
    toy->SetOrder(1);
    toy->SetScale(1, 0.5f);
  }
  if (Ref<Body> body = gift->GetComponent<Body>()) {
    // The type is set before the push, because a kinematic body does not respond to forces.
    body->SetType(BodyType::Dynamic);
    body->AddForce({0, __giftShootForce});
  }
}

// --- The tornado ---

Ref<ObjectDrag> ObjectsDown::Counted(Collider& other) const {
  if (other.Object().Tag() != ConstantsBoat::objectsDownTag) return {};
  Ref<SceneObject> parent = other.Object().Parent();
  if (parent && parent->Tag() == ConstantsBoat::boatTag) return {};
  return other.Object().GetComponent<ObjectDrag>();
}

// Does nothing without a joint or a bottom point. It is repeated on stay calls, so a toy that the
// child lets go of inside the funnel is drawn down again.
void ObjectsDown::PullDown(ObjectDrag& toy) {
  if (!toy.Joint() || !_bottomPoint) return;
  toy.Joint()->SetEnabled(true);
  toy.Joint()->SetFrequency(OnEnterFrequency);
  Vec3 bottom = _bottomPoint->Position();
  toy.Joint()->SetTarget({bottom.x, bottom.y});
}

void ObjectsDown::OnTriggerEnter(Collider& other) {
  Ref<ObjectDrag> toy = Counted(other);
  if (!toy || toy->isDroppedToBoat) return;
  // The extra weight comes off again in OnTriggerExit: a mass of 1 becomes 6 inside and 1 outside.
  if (toy->Rigid()) toy->Rigid()->SetMass(toy->Rigid()->Mass() + MassDelimiter);
  // The joint has to exist before PullDown, which returns at once without one.
  toy->AddJoint2D();
  if (std::ranges::find(_objectsInTornado, toy) == _objectsInTornado.end()) {
    _objectsInTornado.push_back(toy);
  }
  PullDown(*toy);
}

void ObjectsDown::OnTriggerStay(Collider& other) {
  if (other.Object().Tag() != ConstantsBoat::objectsDownTag) return;
  // By the toy itself: copies of one toy share its name.
  Ref<ObjectDrag> toy = other.Object().GetComponent<ObjectDrag>();
  auto listed = std::ranges::find(_objectsInTornado, toy);
  // A toy under the finger is left to the child, neither pulled nor destroyed.
  if (!toy || listed == _objectsInTornado.end() || toy->IsTouching()) return;
  if (!IsBottomNearly(*toy)) {
    PullDown(*toy);
    return;
  }
  if (toy->Joint()) toy->Joint()->SetEnabled(false);
  if (CanDestroy()) DestroyObjectInTornado(*toy);
}

void ObjectsDown::OnTriggerExit(Collider& other) {
  Ref<ObjectDrag> toy = Counted(other);
  auto listed = std::ranges::find(_objectsInTornado, toy);
  // A toy being shrunk away has already left the list, so its exit is ignored.
  if (!toy || listed == _objectsInTornado.end()) return;
  if (toy->Rigid()) toy->Rigid()->SetMass(toy->Rigid()->Mass() - MassDelimiter);
  if (toy->Joint()) toy->Joint()->SetFrequency(OnExitFrequency);
  _objectsInTornado.erase(listed);
}

// Only height counts, with both ends included: for a bottom at y -4, anything from -4.5 to -3.5 is
// near.
bool ObjectsDown::IsBottomNearly(const ObjectDrag& toy) const {
  if (toy.isDroppedToBoat || !_bottomPoint) return false;
  float y = toy.Object().Position().y, bottom = _bottomPoint->Position().y;
  return bottom - BottomOffset <= y && y <= bottom + BottomOffset;
}

// Fifteen listed toys allow a removal and fourteen do not, so after one goes from fifteen, another
// must enter first.
bool ObjectsDown::CanDestroy() const { return _canDestroy && Count() >= MaxObjectsInTornado; }

void ObjectsDown::DestroyObjectInTornado(ObjectDrag& toy) {
  toy.SetActive(false);
  // Unlisted at once, so Count drops before the shrinking ends; _canDestroy holds back the next
  // toy until the tween completes.
  std::erase(_objectsInTornado, Ref<ObjectDrag>(&toy));
  _canDestroy = false;
  Ref<SceneObject> node = &toy.Object();
  Tweens::Scale(node, Vec3(0), ScaleToZeroDuration).OnComplete(this, [this, node] {
    if (node) node->Destroy();
    _canDestroy = true;
  });
}

// Stay calls repeat while a toy is inside, so the flags and the stack check keep one toy from
// being caught twice. The toy in hand, obj, is never caught.
void ObjectDragPhysicsDisabler::OnTriggerStay(Collider& other) {
  if (isTouchEndRoutineProcessing || isPlaceUnderTornadoInProgress) return;
  if (other.Object().Tag() != ConstantsBoat::objectsDownTag) return;
  Ref<ObjectDrag> toy = other.Object().GetComponent<ObjectDrag>();
  if (!toy || toy == obj || toy->isDroppedToBoat || toy->isUnderTornado) return;
  if (std::ranges::find(tornadoStack, toy) != tornadoStack.end()) return;
  StartRoutine(PlaceUnderTornado(toy));
}

Task<> ObjectDragPhysicsDisabler::PlaceUnderTornado(Ref<ObjectDrag> toy) {
  isPlaceUnderTornadoInProgress = true;
  toy->isUnderTornado = true;
  toy->SetActive(false);
  co_await Seconds(CatchSeconds);
  // The flag must be cleared on this path too, or the eye would refuse every later touch and
  // catch.
  if (!toy) {
    isPlaceUnderTornadoInProgress = false;
    co_return;
  }
  Tweens::Kill(&toy->Object());
  Tweens::MoveX(&toy->Object(), Object().Position().x, CatchSeconds);
  // Half a second has passed, so the toy may have been dropped into the boat meanwhile; then the
  // catch is undone instead of stacked.
  if (!toy->isDroppedToBoat && toy != obj) {
    tornadoStack.push_back(toy);
    if (toy->OwnCollider()) toy->OwnCollider()->SetEnabled(false);
    toy->Stop();
    if (toy->Rigid()) toy->Rigid()->SetEnabled(false);
  } else {
    toy->isUnderTornado = false;
    toy->SetActive(true);
  }
  isPlaceUnderTornadoInProgress = false;
}

void ObjectDragPhysicsDisabler::OnTouchBegan(Vec3 point, int touchId) {
  if (touchId != 0 || obj || isTouchEndRoutineProcessing || isPlaceUnderTornadoInProgress) return;
  while (!tornadoStack.empty() && !tornadoStack.back()) tornadoStack.pop_back();
  if (tornadoStack.empty()) return;
  obj = tornadoStack.back();
  tornadoStack.pop_back();
  // Undoes what PlaceUnderTornado switched off before the touch is passed on. isUnderTornado stays
  // set until release, which keeps OnTriggerStay from catching the toy again in mid-drag.
  if (obj->Rigid()) obj->Rigid()->SetEnabled(true);
  if (obj->OwnCollider()) obj->OwnCollider()->SetEnabled(true);
  obj->SetActive(true);
  obj->Play();
  obj->OnTouchBegan(point, 0);
  isClick = false;
}

void ObjectDragPhysicsDisabler::OnTouchMoved(Vec3 point, int touchId) {
  if (touchId != 0 || !obj || isTouchEndRoutineProcessing || isPlaceUnderTornadoInProgress) return;
  isClick = false;
  obj->OnTouchMoved(point, 0);
}

void ObjectDragPhysicsDisabler::OnTouchEnded(Vec3 point, int touchId) {
  // Noted before the checks, because OnClick has no touch id of its own and reads this one.
  endedTouchId = touchId;
  if (touchId != 0 || !obj || isTouchEndRoutineProcessing || isPlaceUnderTornadoInProgress) return;
  isClick = false;
  StartRoutine(TouchEndedRoutine(obj, point));
}

void ObjectDragPhysicsDisabler::OnClick() {
  if (obj && endedTouchId == 0 && !isPlaceUnderTornadoInProgress) isClick = true;
}

// Waiting one frame lets an OnClick that follows the touch's end set isClick before it is read.
// The toy becomes catchable again only after ReleaseSeconds, and obj is cleared last, so no other
// toy can be pulled out until then.
Task<> ObjectDragPhysicsDisabler::TouchEndedRoutine(Ref<ObjectDrag> toy, Vec3 point) {
  isTouchEndRoutineProcessing = true;
  co_await NextFrame();
  if (toy) {
    toy->OnTouchEnded(point, 0);
    if (isClick) toy->OnClick();
  }
  co_await Seconds(ReleaseSeconds);
  if (toy) {
    toy->isUnderTornado = false;
    toy->SetActive(true);
  }
  obj = {};
  isTouchEndRoutineProcessing = false;
}

}  // namespace Boats
