// The game's own cover for a switch of places: a mask grows over the screen in the transition
// colour, and shrinks away again once the new place is there. Its shader reads "_MaskValue",
// "_MaskSpread", "_MaskTex" and "_TransitionColor".
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Tween.h"

namespace Spellnook {

class LoadingScreen : public Component {
 public:
  static inline Ref<LoadingScreen> Instance;

  // Both kill a running cover or uncover without completing it, and go on from where it stood.
  void Show(Callback<> onComplete = {});
  void Hide(Callback<> onComplete = {});
  void ToggleContent(bool state);
  float EffectDuration() const { return _effectDuration; }
  bool IsShown() const { return _content && _content->IsActiveSelf(); }

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override { _effectAnimationSequence.Kill(); }
  Material& PrivateMaterial();
  void WriteMask();
  // Kills the running cover or uncover, and starts the mask's way to `end`.
  Tween MaskTo(float end);

  Ref<SceneObject> _content;
  Ref<canvas::Image> _transitionImage;
  Color _transitionColor{0, 0, 0, 1};
  std::shared_ptr<Material> _transitionMaterial;
  std::shared_ptr<Texture> _maskTexture;
  // x: open, y: covering the screen.
  Vec2 _maskMinMaxValue{0, 1};
  float _maskSpread = 0.1f;
  float _effectDuration = 1;

  std::shared_ptr<Material> _material;
  float _maskCurrentValue = 0;
  Tween _effectAnimationSequence;

  ENGINE_COMPONENT(LoadingScreen, Component,
                   Fields(_content, _transitionImage, _transitionColor, _transitionMaterial,
                          _maskTexture, _maskMinMaxValue, _maskSpread,
                          (_effectDuration, AtLeast(0))),
                   Operations(ToggleContent));
};

}  // namespace Spellnook
