// What the places of the planes' sky share with the hero and the landing: a present that flies to
// the hero, the stars of the finish, a flock of birds that follows the plane, and the way any
// object asks the hero for a reaction. The places themselves fill in the rest.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

// Asks the planes' hero for a reaction.
class PlayingHeroAnimation {
 public:
  static void InvokeHeroAnimationReaction(Vehicles::HeroAnimationType type);
};

// A present met in flight, handed to the hero, who eats it or pushes it away.
class PresentContent : public Component {
 public:
  // True from when the present is handed over until the hero is done with it.
  bool PresentMoving() const { return _presentMoving; }
  bool Edible() const { return _edible; }
  // Hands the present to the hero.
  void GivePresent();
  // The hero is done with it: it is back as it was, unmoving.
  void OnGrabCompleted();
  // The present goes before the hero took it: the hero's eyes stop following it.
  void DestroyPresent();

 private:
  bool _edible = true;
  bool _presentMoving = false;
  bool _appeared = false;

  ENGINE_COMPONENT(PresentContent, Component, Fields(_edible),
                   Operations(GivePresent, OnGrabCompleted, DestroyPresent));
};

// One star of the hero's finish: it pops in after a delay and shrinks away.
class FinishStars : public Component {
 public:
  void ShowStar(float delay);
  void HideStar();

 private:
  void OnCreate() override;
  void OnDestroy() override { _scaleTween.Kill(); }
  void Hide();

  float _scaleTime = 0.3f;
  Vec3 _shownScale{1};
  Tween _scaleTween;

  ENGINE_COMPONENT(FinishStars, Component, Fields(_scaleTime), Operations(HideStar));
};

// Birds that fly along with the plane until they fall behind the camera.
class BirdFlock : public Component {
 public:
  // `onAway` is raised once, with the flock, when every bird lies farther than `awayDistance`
  // from `camera`.
  void Init(Ref<SceneObject> camera, float awayDistance, Callback<Ref<BirdFlock>> onAway);
  bool IsAway() const { return _away; }

 private:
  void OnFrame() override;

  std::vector<Ref<SceneObject>> _birds;
  Ref<SceneObject> _camera;
  float _awayDistance = 0;
  Callback<Ref<BirdFlock>> _onAway;
  bool _away = false;

  ENGINE_COMPONENT(BirdFlock, Component, Fields(_birds));
};

}  // namespace Planes
