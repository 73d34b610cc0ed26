// The broom flight's course from the food screen to the reward: the food buttons, the progress bar
// with its flying numbers, the final animation that earns the food, the replay button and the
// finger that shows how to steer.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "games/spellnook/flight/FlightEvents.h"

namespace Spellnook::Gameplay::FlightOnBroom {

// A food button of the food screen.
class SelectFoodButton : public Component, FlightPart {
 public:
  // A second choice within 2 s of the first is ignored.
  void SelectFood();
  void EnableFoodSelect() { Events().canSelectFood = true; }

  Food food;

  ENGINE_COMPONENT(SelectFoodButton, Component, Fields(food),
                   Operations(SelectFood, EnableFoodSelect));
};

// The replay button: every tween stops and the food screen comes back.
class ResetGameInvoke : public Component, FlightPart {
 public:
  void ResetGame();

  ENGINE_COMPONENT(ResetGameInvoke, Component, Operations(ResetGame));
};

}  // namespace Spellnook::Gameplay::FlightOnBroom

// One digit that flies from the hero into the bar when a group is collected.
class ProgressBarNumber : public Component {
 public:
  // The number's place, given as a point of the world.
  void ChangesRectPosition(Vec3 world);
  // A flight still under way lands at once, so that what it carries is not lost.
  void StartAnimation(Vec3 finalPosition, Callback<> onAnimationComplete);
  void EnableEffect();
  void DisableObject();
  bool IsFlying() const { return _sequence.IsActive(); }

 private:
  void OnCreate() override;
  void OnDestroy() override { _sequence.Kill(); }
  void Land();

  Ref<RectTransform> _rectTransform;
  Ref<UiImage> _image;
  // On the hud's canvas, which draws it where the number has been.
  Ref<TrailRenderer> _trail;
  Ref<ParticleSystem> _particle;
  float _defaultEmissionRate = 10;
  Tween _sequence;
  Callback<> _onLanded;

  ENGINE_COMPONENT(ProgressBarNumber, Component,
                   Fields(_rectTransform, _image, _trail, _particle, _defaultEmissionRate));
};

namespace Spellnook::Gameplay::FlightOnBroom {

class ProgressBar : public Component, FlightPart {
 public:
  void InitializeBar();
  void UpdateScore(int number);
  void AnimateBarAtStart();
  void ChangeNumberImage(int number);
  void PlaceNumber();
  void UpdateBarValue(Callback<> onComplete);
  void AnimateBarAtFinish();

  Event<> MoveProgressBarUpStart, MoveProgressBarUpEnd, FillProgressBar, HideProgressBar;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void CheckBarFilled();

  Ref<RectTransform> selectedItemContainer;
  Ref<UiImage> selectedItemImage;
  Vec3 _barItemFilledPosition{-100, 0, 0};
  Vec3 _barDefaultPosition{0, -100, 0}, _barDefaultScale{1, 1, 1};
  Vec3 _barFocusedPosition{0, -768, 0}, _barFocusedScale{2, 2, 1};
  Ref<UiImage> _barEdgeImage;
  Ref<ParticleSystem> _barEdgeParticles;
  Vec3 _numberOffset{1, 1, 1};
  std::vector<Ref<ProgressBarNumber>> _numbers;
  Ref<ProgressBarNumber> _currentNumber;
  Vec3 _numberFinalPosition;
  bool _wasBarFilled = false;
  Ref<SceneObject> _heroTransform;
  Ref<Slider> _barSlider;
  Ref<RectTransform> _barRect;
  Tween _barStartAnimationSequence, _barUpdateAnimationSequence, _barFinishAnimationSequence;

  ENGINE_COMPONENT(ProgressBar, Component,
                   Fields(selectedItemContainer, selectedItemImage, _barItemFilledPosition,
                          _barDefaultPosition, _barDefaultScale, _barFocusedPosition,
                          _barFocusedScale, _barEdgeImage, _barEdgeParticles, _numberOffset,
                          _numbers, _numberFinalPosition, MoveProgressBarUpStart,
                          MoveProgressBarUpEnd, FillProgressBar, HideProgressBar),
                   Operations(InitializeBar, AnimateBarAtStart, AnimateBarAtFinish));
};

struct FoodAnimationItem {
  FoodName _foodName = FoodName::None;
  Ref<SceneObject> _food;

  FoodName foodName() const { return _foodName; }
  Ref<SceneObject> food() const { return _food; }

  ENGINE_RECORD(FoodAnimationItem, Fields(_foodName, _food));
};

// The end of a flight: the chosen food's animation and the food earned, shown on the panel.
class FlightFinalAnimation : public Component, FlightPart {
 public:
  static constexpr float PanelDelaySeconds = 5.5f, CountDelaySeconds = 0.6f,
                         HideDelaySeconds = 0.5f;

  void SetupFinalAnimation();
  void StartAnimation();
  void StopAnimation();
  void AddFoodCountToData();
  void ShowScrollPanel();
  void AddFoodCount();
  void DelayedFinalEffects();
  std::string GetCurrentFoodUniqueName() { return FoodUniqueName(Events().currentFood.name); }

  Event<> StartFinalAnimation, MoveFoodToScroll;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<SceneObject> _finalAnimationObject;
  std::vector<FoodAnimationItem> _foodAnimationItems;

  ENGINE_COMPONENT(FlightFinalAnimation, Component,
                   Fields(_finalAnimationObject, _foodAnimationItems, StartFinalAnimation,
                          MoveFoodToScroll),
                   Operations(StartAnimation, StopAnimation));
};

// The finger that shows how to steer: it comes after a while without a touch and slides up and
// down the left of the screen.
class FlightTutorial : public Component {
 public:
  void ShowTutorial(float delay);
  void ShowTutorialOnTap();
  void HideTutorial();
  void ShowFinger();
  void HideFinger();
  void SetInitialPosition();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Task<> Hint(float delay);

  Ref<SpriteRenderer> _fingerSprite;
  Ref<Animator> _fingerAnimator;
  float _moveDistanceY = 10;
  float _startViewportPositionX = 0, _startLocalPositionY = 0;
  float _startPositionX = 0;
  Tween _fingerMovementTween, _callTween, _fadeTween;
  Task<> _hintRoutine;

  ENGINE_COMPONENT(FlightTutorial, Component,
                   Fields(_fingerSprite, _fingerAnimator, _moveDistanceY, _startViewportPositionX,
                          _startLocalPositionY),
                   Operations(ShowTutorialOnTap, HideTutorial));
};

}  // namespace Spellnook::Gameplay::FlightOnBroom
