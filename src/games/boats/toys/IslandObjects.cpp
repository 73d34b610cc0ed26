/*
 * Runs the places where an island gives out toys or removes them. The slot takes a toy through its
 * trigger or AutoFill, then tilts and scales it; the dispenser watches its offered toy each frame
 * and puts up another once that one is grabbed. The slider replaces the shelf's jump with a linear
 * slide, and the fields destroy toys on entry or on exit. What they know of a toy comes from
 * ObjectDrag's own state, such as IsTouching and willDestroy.
 */
#include "games/boats/toys/IslandObjects.h"

#include "engine/tween/Tweens.h"
#include "games/boats/islands/Island.h"
#include "games/boats/toys/Collectible.h"
#include "games/vehicles/track/ObjectView.h"

namespace Boats {

using Vehicles::Reusable::ObjectView;

namespace {

constexpr float SlotTurnSeconds = 0.2f, SlotScaleSeconds = 0.3f;
constexpr float OfferRise = 0.4f, OfferGrow = 0.8f;

void ViewOf(ObjectDrag& toy, bool on) {
  if (Ref<ObjectView> view = toy.GetComponent<ObjectView>()) {
    if (on) {
      view->SetEnabled(true);
    } else {
      view->ActivateAndDisable();
    }
  }
}

}  // namespace

// --- The slot ---

void DropToIsland::OnFirstFrame() {
  AutoFill();
  CallAfter(FirstFrameSeconds, [this] { _stepping = false; });
}

void DropToIsland::AutoFill() {
  if (_dropped || !_autoFillTemplate || !Object().Parent()) return;
  Ref<SceneObject> made =
      Instantiate(_autoFillTemplate.key, {.parent = Object().Parent(),
                                          .position = Object().Parent()->Position(),
                                          .rotation = Quat(1, 0, 0, 0)});
  Ref<ObjectDrag> toy = made->GetComponent<ObjectDrag>();
  if (!toy) return;
  if (auto collectible = made->GetComponent<CollectibleObjectPosition>())
    collectible->SetOnIsland(true);
  // Makes DropIn set the tilt at once, and lets MakeDroppedNull recognise the toy that the slot
  // began with.
  instant = true;
  DropIn(*toy);
}

void DropToIsland::DropIn(ObjectDrag& toy) {
  if (_dropped) return;
  _dropped = &toy;
  SceneObject& node = toy.Object();
  node.SetParent(&Object());
  Vec3 local = node.LocalPosition();
  node.SetLocalPosition({local.x, local.y, 0});
  ViewOf(toy, false);
  toy.Stop();
  if (instant) {
    node.SetLocalAngles({0, 0, _angle});
  } else {
    Tweens::LocalRotate(&node, {0, 0, _angle}, SlotTurnSeconds);
  }
  if (_align) node.SetLocalPosition({0, 0, 0});
  // SetScale divides by the scale of the current parent, so the toy must already hang under the
  // slot.
  toy.SetScale(DropInScale, SlotScaleSeconds);
  toy.SetActive(true);
  toy.SetOrder(_dropInOrder);
}

void DropToIsland::OnFrame() {
  // OnFirstFrame clears _stepping after 0.25 seconds, and from then on this method seats no more
  // toys.
  if (!_stepping) return;
  if (_droppalbe && _entered && !_entered->IsTouching()) {
    DropIn(*_entered);
    _entered = {};
  }
}

void DropToIsland::OnTriggerEnter(Collider& other) {
  if (_dropped) return;
  if (!_dropFilter.empty() && other.Object().Name().find(_dropFilter) == std::string::npos) return;
  Ref<ObjectDrag> toy = other.Object().GetComponent<ObjectDrag>();
  if (toy && toy->IsTouching()) {
    _entered = toy;
    instant = false;
  }
}

void DropToIsland::OnTriggerExit(Collider& other) {
  Ref<ObjectDrag> toy = other.Object().GetComponent<ObjectDrag>();
  if (!toy) return;
  if (toy == _entered) _entered = {};
  // Only a toy being held empties the slot; one that merely shakes at the trigger's edge stays
  // seated.
  if (toy == _dropped && toy->IsTouching()) {
    toy->SetScale(1, SlotScaleSeconds);
    ViewOf(*toy, true);
    _dropped = {};
  }
}

void DropToIsland::MakeDroppedNull() {
  if (_dropped && _dropped->Object().Parent() == Ref<SceneObject>(&Object()) && instant) return;
  _dropped = {};
}

// --- The dispenser ---

void GenerationObjects::OnCreate() {
  // The bounds are the first and last index, 0 and 2 for three templates. An empty list gives 0
  // and 0, and Offer returns before drawing from it.
  _random.emplace(0, std::max(0, static_cast<int>(objectsDrag.size()) - 1));
}

void GenerationObjects::OnEnable() {
  _count = 0;
  Offer();
}

void GenerationObjects::Offer() {
  if (!pullingParent || pullingParent->ChildCount() > 0 || objectsDrag.empty()) return;
  ++_count;
  Ref<SceneObject> made = Instantiate(objectsDrag[_random->Next()].key, {.parent = pullingParent});
  _currentObject = made->GetComponent<ObjectDrag>();
  made->SetLocalScale(Vec3(0));
  // Kinematic, so that gravity does not pull against the rise.
  if (auto body = made->GetComponent<Body>()) body->SetType(BodyType::Kinematic);
  made->SetLocalPosition({0, -1, 0});
  Tweens::Sequence()
      .Append(Tweens::LocalMove(made, {0, 0.5f, 0}, OfferRise))
      .Append(Tweens::LocalMove(made, {0, 0, 0}, OfferRise));
  // The easing holds its own copy of the curve, so it does not depend on this component staying
  // alive.
  Curve ease = curve;
  Tweens::Scale(made, Vec3(scaleOffset), OfferGrow).Ease([ease](float t) {
    return ease.Evaluate(t);
  });
}

void GenerationObjects::OnFrame() {
  if (!_currentObject) return;
  if (_currentObject->IsTouching()) {
    if (_touched) return;
    _touched = true;
    Ref<SceneObject> taken = &_currentObject->Object();
    // Offer returns while pullingParent has a child, so the taken toy must move out first.
    taken->SetParent(&Object());
    _taken.push_back(taken);
    Offer();
  } else {
    _touched = false;
  }
}

void GenerationObjects::OnDisable() {
  // Only the toys taken from it that are still its own: some have been eaten or loaded aboard.
  for (const Ref<SceneObject>& taken : _taken) {
    if (taken && taken->Parent() == Ref<SceneObject>(&Object())) taken->Destroy();
  }
  _taken.clear();
}

// --- The sliding shelf ---

void ObjectOnSlider::MoveObject() {
  Ref<ObjectDrag> toy = _onshelf;
  if (!toy) return;
  Vec3 offset = toy->OnShelfOffset();
  if (destinationPoint)
    _destination = destinationPoint->LocalPosition() + Vec3(offset.x, offset.y, 0.01f);
  if (sliderAnimator) sliderAnimator->SetBool(std::string(ShouldSlide), true);
  Ref<Animator> animator = sliderAnimator;
  // AddOnShelf has disabled the toy, and the end of the slide enables it. The callback holds toy
  // and animator as Refs and checks them, since either may be gone by then.
  Tweens::LocalMove(&toy->Object(), _destination, _duration)
      .Ease(Ease::Linear)
      .OnComplete(this, [toy, animator] {
        if (animator) animator->SetBool(std::string(ShouldSlide), false);
        if (toy) toy->SetEnabled(true);
      });
}

// --- The destroy fields ---

void ObjectsDestroyField::OnTriggerEnter(Collider& other) {
  if (_event != DestroyEvent::OnEnter) return;
  if (Ref<ObjectDrag> toy = other.Object().GetComponent<ObjectDrag>()) {
    // Set before Destroy, because DropToBoat::OnFrame refuses a toy marked like this.
    toy->isDestroyed = true;
    toy->Object().Destroy();
  }
}

void ObjectsDestroyField::OnTriggerExit(Collider& other) {
  if (_event != DestroyEvent::OnExit) return;
  Ref<ObjectDrag> toy = other.Object().GetComponent<ObjectDrag>();
  // Play turns willDestroy on and the landing in the boat turns it off, so toys aboard leave the
  // field unharmed.
  if (toy && toy->willDestroy) {
    toy->isDestroyed = true;
    toy->Object().Destroy();
  }
}

}  // namespace Boats
