// What the places of the planes' sky share with the hero and the landing: a present that flies to
// the hero, the way any object asks the hero for a reaction, and the call that sends the plane's
// companions away. The places themselves fill in the rest.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/touch/Gestures.h"
#include "games/planes/places/jelly/JellyMonster.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {
class PlaneBehaviour;
}

namespace Planes {

// Asks the planes' hero for a reaction.
class PlayingHeroAnimation {
 public:
  static void InvokeHeroAnimationReaction(Vehicles::HeroAnimationType type);
};

// Whether the hero eats the present or pushes it away.
class PresentEdibility : public Component {
 public:
  bool IsEdible = true;

  ENGINE_COMPONENT(PresentEdibility, Component, Fields(IsEdible));
};

// A present met in flight. It appears, the child pulls it, and it goes to the hero: dropped on
// the hero at once, else 3 s after it was touched, or by itself after `_guaranteedGiveDelay`. Once
// the hero is done with it, it is back at its place, ready to appear again.
class PresentContent : public Component, public GestureHandler {
 public:
  static constexpr float TouchGiveDelay = 3;
  static constexpr std::string_view AppearTrigger = "Appear";

  // True from when the present is touched or handed over until the hero is done with it.
  bool PresentMoving() const { return _presentMoving; }
  bool Appeared() const { return _appeared; }
  bool Edible() const { return _edibility && _edibility->IsEdible; }
  void Appear();
  void TouchDown();
  // Hands the present to the hero, once.
  void GivePresent();
  // The hero is done with it.
  void OnGrabCompleted();
  void ResetPresent();
  void SetComponentsState(bool state);
  // The present goes before the hero took it: the hero's eyes stop following it.
  void DestroyPresent();

  Event<> OnMoveToHero;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnGesture(GestureType type, const Gesture& gesture) override;
  void StartGive(Tween& tween, float seconds);

  float _guaranteedGiveDelay = -1;
  // Dropped this near the hero, it goes at once.
  float _dropRadius = 2;
  bool _presentMoving = false;
  bool _appeared = false;
  Ref<PresentEdibility> _edibility;
  Ref<Animator> _animator;
  Ref<Component> _drag;
  Tween _grabDelayTween, _guaranteedGiveTween;
  Vec3 _initialScale{1}, _initialPosition{0};
  Ref<SceneObject> _initialParent;

  ENGINE_COMPONENT(PresentContent, Component,
                   Fields(_guaranteedGiveDelay, (_dropRadius, AtLeast(0)), OnMoveToHero),
                   Operations(Appear, TouchDown, GivePresent, OnGrabCompleted, DestroyPresent));
};

// Sends away at once the birds and the bot that fly with `plane` (a portal swallows it).
void SendCompanionsAway(const Ref<PlaneBehaviour>& plane);

}  // namespace Planes
