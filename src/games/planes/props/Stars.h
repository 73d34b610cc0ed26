// The stars of the sky. Each wobbles and pulses at a pace of its own; flown through, it flashes
// bigger, bursts, sounds and goes. Road stars lie along the flight; trick stars make up a figure
// whose lines brighten with every star caught; shape stars are numbered and caught in order.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/vehicles/sounds/Sound.h"
#include "ui/widgets/URandom.h"

namespace Planes {

class RotatingStar : public Component {
 public:
  virtual void InitStar();
  virtual void RotateAnimation();
  void ScaleAnimation();

  float WobbleSeconds() const { return _time; }
  float PulseSeconds() const { return _scaleDuration; }
  float RotateDelta() const { return _rotateDelta; }

 protected:
  // The flash of a caught star; `then` runs once the flash has grown.
  void Flash(Callback<> then);
  // Up by 1 from `baseY` and back, three wobbles long, for ever.
  void Bob(float baseY);
  void KillTweens();

  Ref<ParticleSystem> particle;
  Ref<SceneObject> star;
  float _time = 1;
  float _scaleDuration = 0.4f;
  float _scaleValue = 1;
  float _rotateDelta = 10;
  Tween _scaleTween, _rotateTween;

  ENGINE_COMPONENT(RotatingStar, Component, Fields(particle, star));
};

// One star of the hero's finish: it pops in after a delay, wobbles and pulses while shown, and
// shrinks away. Without art of its own, its object is the art.
class FinishStars : public RotatingStar {
 public:
  void ShowStar(float delay);
  void HideStar();
  // Gone at once, also before it has shown.
  void DisableStar();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Animate();

  float _scaleTime = 0.3f;
  Tween _animate;

  ENGINE_COMPONENT(FinishStars, RotatingStar, Fields((_scaleTime, AtLeast(0))),
                   Operations(HideStar, DisableStar));
};

// Caught, it stays gone until its island is switched on again for another pass.
class StarOnRoad : public RotatingStar, public TriggerHandler {
 public:
  void InitStar() override;
  void RotateAnimation() override;
  bool IsCatched() const { return _isCatched; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { KillTweens(); }
  void OnTriggerEnter(Collider& other) override;
  void InteractionAnimation();

  bool canMove = false;
  Ref<Vehicles::Sound> _soundPlayer;
  float _defaultYPosition = 0;
  // The pulse's base, taken once: a star switched off mid-pulse keeps it.
  std::optional<float> _baseScale;
  bool _isCatched = false;
  bool _isAnimate = true;
  bool _isInitStar = false;

  ENGINE_COMPONENT(StarOnRoad, RotatingStar, Fields(canMove));
};

}  // namespace Planes

namespace Planes::Minigames::Tricks {

class TrickController;

// Brightens the figure's lines and sprites to an alpha.
class ConstelationFadeController : public Component {
 public:
  void Init();
  void Fade(float to);
  void UpdateColors();
  float CurrentAlpha() const { return _currentAlpha; }

 private:
  void OnDestroy() override { _colorTween.Kill(); }

  std::vector<Ref<LineRenderer>> _lineRenderers;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  Color _startColor = Color::White.WithAlpha(0);
  Color _currentColor;
  float _currentAlpha = 0;
  float _tweenDuration = 0.5f;
  Tween _colorTween;

  ENGINE_COMPONENT(ConstelationFadeController, Component,
                   Fields(_lineRenderers, _spriteRenderers, _startColor,
                          (_tweenDuration, AtLeast(0))));
};

class StarController : public RotatingStar, public TriggerHandler {
 public:
  void InitStar() override;
  void RotateAnimation() override;
  void EnableStar();
  void DisableStar();
  void InteractionAnimation();
  bool IsCaught() const { return _isCaught; }

 private:
  void OnCreate() override;
  void OnDestroy() override { KillTweens(); }
  void OnTriggerEnter(Collider& other) override;

  Ref<TrickController> _trickController;
  bool canMove = false;
  Ref<Vehicles::Sound> _soundPlayer;
  float _defaultYPosition = 0;
  bool _isCaught = false;
  Ref<Collider> _starCollider;
  Vec3 _startDefaultScale{1};

  ENGINE_COMPONENT(StarController, RotatingStar, Fields(_trickController, canMove));
};

class TrickController : public Component {
 public:
  static constexpr std::string_view CompleteTrigger = "Complete";

  void NextStar();
  void OnComplete();
  void Fade();
  void EnableStars();
  void StopParticles();
  void PlayParticles();
  int CurrentStarIndex() const { return _currentStarIndex; }

 private:
  void OnEnable() override;

  std::vector<Ref<StarController>> _stars;
  int _currentStarIndex = 0;
  Ref<StarController> _currentStar;
  Ref<ConstelationFadeController> _constelationFadeController;
  Ref<Animator> _shapeAnimator;
  std::vector<Ref<ParticleSystem>> _finalParticles;

  ENGINE_COMPONENT(TrickController, Component,
                   Fields(_stars, _constelationFadeController, _shapeAnimator, _finalParticles),
                   Operations(OnComplete, EnableStars, StopParticles, PlayParticles));
};

}  // namespace Planes::Minigames::Tricks

namespace Planes::Shapes {

// Shows one shape of numbered stars at a time; after its last star, another.
class RandomEnableChildren : public Component {
 public:
  static inline Ref<RandomEnableChildren> instance;

  void EnableNextShape();
  int LastCollectedStarIndex() const { return _lastCollctedStarIndex; }
  void SetLastCollectedStarIndex(int index) { _lastCollctedStarIndex = index; }
  int LastStarIndex() const { return _lastStarIndex; }
  Ref<SceneObject> Shape() const { return _shapeObject; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFirstFrame() override;
  void Show(int index);

  std::vector<Ref<SceneObject>> _childObjects;
  Ref<SceneObject> _shapeObject;
  int _lastCollctedStarIndex = 0;
  int _lastStarIndex = 10;
  std::unique_ptr<URandom> _randomNumber;

  ENGINE_COMPONENT(RandomEnableChildren, Component, Fields(_childObjects, _lastStarIndex));
};

class StarIdentify : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;

  int _starIndex = 1;
  Ref<ParticleSystem> _particles;

  ENGINE_COMPONENT(StarIdentify, Component, Fields((_starIndex, Between(1, 10)), _particles));
};

}  // namespace Planes::Shapes
