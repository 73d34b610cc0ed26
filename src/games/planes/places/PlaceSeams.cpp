/*
 * Carries a present from its appearance to the hero, turns requests for a reaction into signals,
 * and sends a plane's companions away. `Appear` enables the drag and may start a timer; a touch
 * starts a second one. A drop on the hero and both timers end in `GivePresent`, where the first to
 * arrive cancels the rest. `OnGrabCompleted` must follow, because `Appear` refuses while the
 * present is still moving.
 */
#include "games/planes/places/PlaceSeams.h"

#include "engine/physics/touch/GestureTrigger.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/places/birds/BirdFlock.h"
#include "games/planes/places/companions/FollowingBots.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"

namespace Planes {

using namespace Vehicles::Messaging::Hero;

void PlayingHeroAnimation::InvokeHeroAnimationReaction(Vehicles::HeroAnimationType type) {
  Signals::Get<HeroAnimationSignal>().Dispatch(type);
}

void PresentContent::OnCreate() {
  _edibility = GetComponent<PresentEdibility>();
  _animator = GetComponent<Animator>();
  _drag = GetComponent<GestureDrag>();
  // The starting pose and parent are saved before anything moves the present, for `ResetPresent`
  // to put back.
  _initialScale = Object().LocalScale();
  _initialPosition = Object().LocalPosition();
  _initialParent = Object().Parent();
  SetComponentsState(false);
}

void PresentContent::OnDestroy() {
  _grabDelayTween.Kill();
  _guaranteedGiveTween.Kill();
}

// Either state cancels the touch timer but leaves the guaranteed one, which `Appear` has started
// just before calling this.
void PresentContent::SetComponentsState(bool state) {
  _grabDelayTween.Kill();
  if (_drag) _drag->SetEnabled(state);
}

void PresentContent::StartGive(Tween& tween, float seconds) {
  tween.Kill();
  tween = Tweens::DelayedCall(seconds, this, &PresentContent::GivePresent);
}

void PresentContent::Appear() {
  if (_appeared || _presentMoving) return;
  // Zero or less, as with the default of -1, means that the present never goes by itself.
  if (_guaranteedGiveDelay > 0) StartGive(_guaranteedGiveTween, _guaranteedGiveDelay);
  _appeared = true;
  if (_animator) _animator->SetTrigger(AppearTrigger);
  SetComponentsState(true);
}

void PresentContent::TouchDown() {
  // A second touch does not restart the wait: touched at 0 s and again at 2 s, the present still
  // goes at 3 s.
  if (_presentMoving) return;
  _presentMoving = true;
  StartGive(_grabDelayTween, TouchGiveDelay);
}

void PresentContent::OnGesture(GestureType type, const Gesture& gesture) {
  if (!_appeared || gesture.pickedObject != &Object()) return;
  if (type == GestureType::TouchStart) TouchDown();
  if (type != GestureType::DragEnd && type != GestureType::Tap) return;
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  // Depth is left out of the distance. With a radius of 2, an offset of (1.2, 1.6) is exactly 2
  // away and counts; a drop further off leaves the timers running.
  if (hero &&
      glm::distance(Vec2(hero->Object().Position()), Vec2(Object().Position())) <= _dropRadius) {
    GivePresent();
  }
}

void PresentContent::GivePresent() {
  // The enabled drag serves as the latch: the first call switches it off, so a later one stops
  // here.
  if (!_drag || !_drag->IsEnabled() || !_appeared) return;
  _grabDelayTween.Kill();
  _guaranteedGiveTween.Kill();
  _drag->SetEnabled(false);
  _presentMoving = true;
  SetComponentsState(false);
  Signals::Get<HeroPresentGrabSignal>().Dispatch(Ref<Component>(this));
  OnMoveToHero();
}

void PresentContent::OnGrabCompleted() {
  ResetPresent();
  _presentMoving = false;
  _appeared = false;
}

void PresentContent::ResetPresent() {
  if (_animator) _animator->Rebind();
  // The parent comes first, because the saved position and scale are relative to it.
  Object().SetParent(_initialParent, Keep::Local);
  Object().SetLocalPosition(_initialPosition);
  Object().SetLocalScale(_initialScale);
  Object().SetLocalRotation({1, 0, 0, 0});
}

void PresentContent::DestroyPresent() {
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  if (!hero) return;
  hero->DisableStalking();
  Object().Destroy();
}

void SendCompanionsAway(const Ref<PlaneBehaviour>& plane) {
  // A null plane gives a null controller, so callers need not check.
  Ref<PlaneController> controller = plane ? plane->Controller() : nullptr;
  if (!controller) return;
  if (Ref<SceneObject> flock = controller->currentBirdFlock) {
    if (Ref<Birds::BirdFlock> birds = flock->GetComponent<Birds::BirdFlock>())
      birds->FlyAwayImmediately();
  }
  // A bot that is back in its area, or still on its way in, is left alone.
  if (Ref<SceneObject> bot = controller->currentFollowingBot) {
    Ref<Bots::FollowingBot> following = bot->GetComponent<Bots::FollowingBot>();
    if (following && following->IsInitalized()) following->FlyAwayImmediately();
  }
}

}  // namespace Planes
