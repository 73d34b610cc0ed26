/*
 * Moves a pond object through its catch as a chain of callbacks, where the end of each hook
 * movement starts the next step. OnTriggerEnter begins the chain, and _canPenalize decides whether
 * it goes on to LandJunk or to CarryFishOverTheBoat and DropFishIntoTheBoat. Initialize has to run
 * first, since it finds the hook without which no touch counts. The flags wasCaught and _isDropped
 * record how far the object has come and decide what a reset or a closing island may do to it.
 */
#include "games/boats/activities/fishing/FishingObject.h"

#include "games/boats/ConstantsBoat.h"
#include "games/boats/activities/fishing/FishingAreaController.h"
#include "games/boats/activities/fishing/FishingDraggableHook.h"
#include "games/boats/activities/fishing/FishingHero.h"
#include "games/boats/islands/Island.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/boats/toys/ObjectDrag.h"
#include "games/vehicles/track/ObjectView.h"

namespace Boats {

void FishingObject::OnCreate() {
  _rigidbody = GetComponent<Body>();
  _objectDrag = GetComponent<ObjectDrag>();
  _objectView = GetComponent<Vehicles::Reusable::ObjectView>();
  if (_objectDrag) _objectDrag->SetActive(false);
  _initialLocalPosition = Object().LocalPosition();
  _initialRotation = Object().LocalAngles();
  _initialScale = Object().LocalScale();
}

void FishingObject::OnEnable() {
  TouchTargetDispatcher::Join(Ref<ITouchTarget>(this), TouchPriority, false);
}

void FishingObject::OnDisable() { TouchTargetDispatcher::Leave(Ref<ITouchTarget>(this)); }

void FishingObject::OnFirstFrame() {
  _fishingIsland = Object().GetComponentInParent<Island>(Search::All);
  if (_fishingIsland) _fishingIsland->OnClose().Add(this, &FishingObject::DestroyOnClose);
}

void FishingObject::OnDestroy() {
  OnDisable();
  if (_fishingIsland) _fishingIsland->OnClose().Remove(this, &FishingObject::DestroyOnClose);
}

void FishingObject::Initialize() {
  // A caught object is left alone: putting it back to its first transform would tear it off the
  // hook or out of the boat.
  if (wasCaught) return;
  _currentSlot = Object().GetComponentInParent<FishingSlot>(Search::All);
  if (auto pond = FishingAreaController::instance) {
    _hook = pond->fishingHook;
    _fishingHero = pond->fishingHero;
  }
  // Kinematic, so that gravity does not pull it out of its slot.
  if (_rigidbody) _rigidbody->SetType(BodyType::Kinematic);
  if (_objectDrag) _objectDrag->SetEnabled(false);
  if (_objectView) _objectView->SetEnabled(false);
  Object().SetLocalPosition(_initialLocalPosition);
  Object().SetLocalAngles(_initialRotation);
  Object().SetLocalScale(_initialScale);
}

void FishingObject::ResetComponents() {
  if (_objectDrag) _objectDrag->SetEnabled(true);
  if (_objectView) _objectView->SetEnabled(true);
}

void FishingObject::DestroyOnClose() {
  // This also covers a fish still hanging on the hook as the island closes, because _isDropped is
  // set only once the boat has taken it.
  if (wasCaught && !_isDropped) Object().Destroy();
}

void FishingObject::HeroTrigger(std::string_view name) {
  if (_fishingHero) _fishingHero->SetTriggerAnimation(std::string(name));
}

void FishingObject::OnTriggerEnter(Collider& other) {
  // One hook carries one object: hasCaught turns away whatever else it brushes on the way back.
  if (wasCaught || !_hook || _hook->hasCaught) return;
  if (other.Object().Name().find(ConstantsBoat::fishingHookTrigger) == std::string::npos) return;
  // Cleared only while the slot still names this object, so that another one put there since is
  // not lost.
  if (_currentSlot && _currentSlot->fishingObject == Ref<FishingObject>(this))
    _currentSlot->fishingObject = {};
  CatchObject();
}

void FishingObject::CatchObject() {
  _hook->StopMovement();
  _hook->hasCaught = true;
  wasCaught = true;
  // Keeping the world transform avoids a visible jump as the hook becomes the parent.
  Object().SetParent(Ref<SceneObject>(&_hook->Object()), Keep::World);
  if (auto pond = FishingAreaController::instance) pond->CaughtOne(_canPenalize);
  HeroTrigger(_canPenalize ? "Try" : "Swing");
  _hook->ResetRigidbody(true);
  _hook->ResetPosition(_catchDuration, Ease::OutCubic,
                       _canPenalize ? Callback<>(this, &FishingObject::LandJunk)
                                    : Callback<>(this, &FishingObject::CarryFishOverTheBoat));
}

void FishingObject::LetGo() {
  // Detached before the hook is reset, so that the reset does not carry the object along.
  Object().SetParent({}, Keep::World);
  if (_rigidbody) _rigidbody->SetType(BodyType::Dynamic);
  if (_hook) _hook->ResetHook();
}

void FishingObject::LandJunk() {
  LetGo();
  HeroTrigger("Sad");
}

void FishingObject::CarryFishOverTheBoat() {
  if (DropToBoat::Instance) DropToBoat::Instance->SetCanDropInOrDropOut(false);
  HeroTrigger("Caught");
  if (_hook) _hook->DropObject(_dropDuration, {this, &FishingObject::DropFishIntoTheBoat});
}

void FishingObject::DropFishIntoTheBoat() {
  Ref<DropToBoat> hold = DropToBoat::Instance;
  if (!_hook) return;
  if (!hold || !_objectDrag) {
    // No boat to take it: it falls back, and the hook is free again.
    LetGo();
    return;
  }
  // Lifts the block that CarryFishOverTheBoat set for the swing, before the fish is handed over.
  hold->SetCanDropInOrDropOut(true);
  hold->DropIn(*_objectDrag, false, _dropDuration, _jumpPower);
  _isDropped = true;
  ResetComponents();
  if (_fishingHero) {
    // Picks 0 or 1, and is set before the trigger so that the animator already has the number when
    // "Fun" fires.
    _fishingHero->SetIntegerAnimation("Random", Random::Range(0, 2));
    _fishingHero->SetTriggerAnimation("Fun");
  }
  Ref<FishingDraggableHook> hook = _hook;
  if (hook->Rigid()) hook->Rigid()->SetType(BodyType::Dynamic);
  // The hook outlives this component, which goes once the fish is a toy of the boat.
  hook->ResetPosition(_dropDuration, Ease::InOutSine, Callback<>(&*hook, [hook] {
                        if (auto sound = hook->GetComponent<Vehicles::Sound>()) sound->PlaySound();
                        hook->ResetHook();
                      }));
  // Comes last, as the steps above still use the members. OnDestroy then ends the touch
  // registration and the island subscription for the fish that stays in the boat.
  DestroyComponent();
}

}  // namespace Boats
