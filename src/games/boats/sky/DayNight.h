// Morning, day and night on the voyage. There is no clock: gates along the route switch the
// condition as the boat passes them, and `DayNightController` then fades the sky and the far
// islands to the condition's palette, stops or brings back the clouds, and shows or hides the
// night's stars, fireflies, constellations and moon. Also here: the fireflies, the constellations
// and the dark cloud that a zone brings in.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/boats/sky/SkyFade.h"
#include "ui/widgets/URandom.h"

namespace Boats {

class PoolingClouds;
class PoolingStars;

class FireFliesController : public Component {
 public:
  void EnableFireFlies();
  void DisableFireFlies();

 private:
  void OnCreate() override;

  Ref<ParticleSystem> _particleSystem;

  ENGINE_COMPONENT(FireFliesController, Component);
};

class PoolingFireFlies : public AheadOfCamera {
 public:
  void ActivateFireFlies();
  void DeactivateFireFlies();
  const Ref<SceneObject>& FireFlies() const { return _instance; }

 private:
  void OnCreate() override { Make(_fireFliesTemplate); }

  Ref<SceneObject> _fireFliesTemplate;

  ENGINE_COMPONENT(PoolingFireFlies, AheadOfCamera, Fields(_fireFliesTemplate),
                   Operations(ActivateFireFlies, DeactivateFireFlies));
};

// One constellation: lines between its stars that fade in to a faint white, and stars whose
// animators twinkle until told to disappear.
class ConstellationFade : public Component {
 public:
  void ConstellationFadeIn();
  void ConstellationFadeOut();

 private:
  void OnCreate() override;
  void OnEnable() override { ConstellationFadeIn(); }

  static inline const AnimationName ShouldDisappear{"ShouldDisappear"};

  std::vector<Ref<LineRenderer>> _connections;
  std::vector<Ref<Animator>> _animators;
  std::vector<Tween> _tweeners;
  Gradient startColor = Gradient::Between({1, 1, 1, 0}, {1, 1, 1, 0});
  Gradient endColor = Gradient::Between({1, 1, 1, 0.15f}, {1, 1, 1, 0.15f});
  float fadeOutTime = 2, fadeInTime = 5;

  ENGINE_COMPONENT(ConstellationFade, Component,
                   Fields(startColor, endColor, (fadeOutTime, AtLeast(0)),
                          (fadeInTime, AtLeast(0))),
                   Operations(ConstellationFadeIn, ConstellationFadeOut));
};

class ConstellationControl : public Component {
 public:
  void TurnOn();
  void TurnOff();
  const std::vector<Ref<SceneObject>>& Pieces() const { return _pieces; }

 private:
  void OnFirstFrame() override;

  std::vector<Ref<SceneObject>> _constellations;
  float _interval = 13, _distanceCoefficient = 0.75f;
  int _totalAmount = 6;
  std::vector<Ref<SceneObject>> _pieces;
  std::vector<Ref<ConstellationFade>> _constellationFade;
  bool _made = false;

  ENGINE_COMPONENT(ConstellationControl, Component,
                   Fields(_constellations, _interval, _distanceCoefficient,
                          (_totalAmount, AtLeast(0))),
                   Operations(TurnOn, TurnOff));
};

// A dark cloud that a zone fades in, its rain let loose into the world, and fades out again.
class FadeInOnEnable : public Component {
 public:
  void EnableDarkCloud();
  void DisableDarkCloud();

 private:
  void OnFirstFrame() override { _sprite = GetComponent<SpriteRenderer>(); }

  static constexpr float DarkAlpha = 0.55f, InSeconds = 2, OutSeconds = 1;

  Ref<SpriteRenderer> _sprite;
  Tween _tween;
  std::vector<Ref<ParticleSystem>> _particles;

  ENGINE_COMPONENT(FadeInOnEnable, Component, Fields(_particles),
                   Operations(EnableDarkCloud, DisableDarkCloud));
};

class DayNightController : public Component {
 public:
  enum class DayConditions { Morning = 0, Day = 1, Night = 2 };

  static inline Ref<DayNightController> instance;

  void ApplyDayCondition(DayConditions dayCondition);
  // By the condition's number, as scene events pass it.
  void ApplyDayConditionNumber(int dayCondition) {
    ApplyDayCondition(static_cast<DayConditions>(dayCondition));
  }
  // The far islands' tint, over the controller's transition time.
  void ChangeFarIslandColor(Color color);
  Color GetCurrentFarIslandColor() const;
  const std::shared_ptr<Material>& FarIslandMaterial() const { return _farIslandMaterial; }
  DayConditions currentCondition = DayConditions::Morning;

 private:
  void OnCreate() override;
  void OnDestroy() override { RestoreMaterial(); }
  void OnQuit() override { RestoreMaterial(); }
  void RestoreMaterial();
  void ChangeSkyColor(const SkyColorGradientPalete& palette);
  void NightOff();
  Task<> ChangeFarIslandMaterial(Color color);

  SkyColorGradientPalete _morningSkyColors, _daySkyColors, _nightSkyColors;
  float _transitionTime = 2;
  std::shared_ptr<Material> _farIslandMaterial;
  Ref<PoolingClouds> _clouds;
  Ref<PoolingStars> _stars;
  Ref<PoolingFireFlies> _fireFlies;
  Ref<ConstellationControl> _constellations;
  Ref<PoolingMoon> _moon;
  Task<> _farIslandColorRoutine;

  ENGINE_COMPONENT(DayNightController, Component,
                   Fields(_morningSkyColors, _daySkyColors, _nightSkyColors, _transitionTime,
                          _farIslandMaterial, _clouds, _stars, _fireFlies, _constellations, _moon),
                   Operations(ApplyDayConditionNumber, ChangeFarIslandColor));
};

}  // namespace Boats
