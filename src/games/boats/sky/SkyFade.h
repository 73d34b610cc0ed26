// The voyage's sky: one sprite whose material draws a vertical gradient of four colours. `SkyFade`
// fades it to a palette and keeps a default palette to come back to; `PoolingMoon` shows the moon
// ahead of the camera at night.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Boats {

// One mood of the sky: its four colours from the top down, and the far islands' tint.
struct SkyColorGradientPalete {
  static constexpr Color Lilac{173 / 255.f, 148 / 255.f, 236 / 255.f, 1};

  Color toColorTop = Lilac, toColorMidTop = Lilac, toColorMidBot = Lilac, tocolorBot = Lilac;
  Color farIsland = Lilac;

  ENGINE_RECORD(SkyColorGradientPalete,
                Fields(toColorTop, toColorMidTop, toColorMidBot, tocolorBot, farIsland));
};

class SkyFade : public Component {
 public:
  static inline Ref<SkyFade> instance;

  // Fades to `colors`, from wherever a running fade has got to; with `asDefault` they become the
  // colours to come back to.
  void Change(float duration, const SkyColorGradientPalete& colors, bool asDefault);
  // Back to the default colours.
  void Change(float duration);
  const SkyColorGradientPalete& DefaultColors() const { return _defaultColors; }
  SkyColorGradientPalete CurrentColors() const;
  bool IsFading() const { return _activeChangingFade.IsRunning(); }

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  Task<> Fade(float duration, SkyColorGradientPalete target);
  Material* SkyMaterial() const;
  void Paint(const SkyColorGradientPalete& colors);

  Task<> _activeChangingFade;
  SkyColorGradientPalete _currentColors, _defaultColors;
  Ref<Renderer> _skySprite;

  ENGINE_COMPONENT(SkyFade, Component, Fields(_skySprite));
};

// Shows the moon by its animator's bool.
class MoonController : public Component {
 public:
  void ActivateMoon() { Set(true); }
  void DeactivateMoon() { Set(false); }

 private:
  void OnCreate() override { _animator = GetComponent<Animator>(); }
  void Set(bool appear) {
    if (_animator) _animator->SetBool(_boolAppear, appear);
  }

  Ref<Animator> _animator;
  std::string _boolAppear = "appear";

  ENGINE_COMPONENT(MoonController, Component, Fields(_boolAppear),
                   Operations(ActivateMoon, DeactivateMoon));
};

// A night decoration made once from its template and shown `_interval` ahead of the camera, at
// the holder's height: the moon and the fireflies.
class AheadOfCamera : public Component {
 public:
  Vec2 GetPosition() const;

 protected:
  void Make(const Ref<SceneObject>& original);
  // Moves it ahead, its depth kept; false when there is none.
  bool PlaceAhead();

  float _interval = 10;
  Ref<SceneObject> _instance;

  ENGINE_COMPONENT(AheadOfCamera, Component, Fields(_interval));
};

class PoolingMoon : public AheadOfCamera {
 public:
  void ActivateMoon();
  void DeactivateMoon();
  const Ref<SceneObject>& Moon() const { return _instance; }

 private:
  void OnCreate() override { Make(_moonTemplate); }

  Ref<SceneObject> _moonTemplate;

  ENGINE_COMPONENT(PoolingMoon, AheadOfCamera, Fields(_moonTemplate),
                   Operations(ActivateMoon, DeactivateMoon));
};

}  // namespace Boats
