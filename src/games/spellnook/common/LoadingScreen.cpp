#include "games/spellnook/common/LoadingScreen.h"

#include "engine/tween/Tweens.h"

namespace Spellnook {

Material& LoadingScreen::PrivateMaterial() {
  // Its own copy, so that the shared material is never changed; it goes with the component.
  if (!_material)
    _material = _transitionMaterial ? _transitionMaterial->Clone() : Material::Create();
  return *_material;
}

void LoadingScreen::OnFirstFrame() {
  Material& material = PrivateMaterial();
  if (_transitionImage) _transitionImage->SetMaterial(_material);
  if (_content) _content->SetActive(false);
  _maskCurrentValue = _maskMinMaxValue.x;
  material.SetFloat("_MaskSpread", _maskSpread);
  if (_maskTexture) material.SetTexture("_MaskTex", _maskTexture);
  material.SetColor("_TransitionColor", _transitionColor);
  WriteMask();
}

void LoadingScreen::WriteMask() { PrivateMaterial().SetFloat("_MaskValue", _maskCurrentValue); }

void LoadingScreen::ToggleContent(bool state) {
  if (_content) _content->SetActive(state);
}

Tween LoadingScreen::MaskTo(float end) {
  _effectAnimationSequence.Kill();
  _effectAnimationSequence =
      Tweens::Value<float>(this, _maskCurrentValue, end, _effectDuration, [this](float value) {
        _maskCurrentValue = value;
        WriteMask();
      });
  return _effectAnimationSequence;
}

void LoadingScreen::Show(Callback<> onComplete) {
  ToggleContent(true);
  // Covering, it holds every touch off the place that goes.
  if (_transitionImage) _transitionImage->SetRaycastTarget(true);
  MaskTo(_maskMinMaxValue.y).Ease(Ease::InSine).OnComplete(this, [onComplete] {
    if (onComplete) onComplete();
  });
}

void LoadingScreen::Hide(Callback<> onComplete) {
  // The new place is there: what the shrinking mask shows already answers a finger.
  if (_transitionImage) _transitionImage->SetRaycastTarget(false);
  MaskTo(_maskMinMaxValue.x).Ease(Ease::InOutSine).OnComplete(this, [this, onComplete] {
    ToggleContent(false);
    if (onComplete) onComplete();
  });
}

}  // namespace Spellnook
