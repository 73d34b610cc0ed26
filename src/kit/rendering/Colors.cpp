/*
 * Moves colours through `IColorizer` and alpha through `IRendererAlphaChannel`, either at once or
 * step by step in a tween. A smooth change starts from the value that the target has now and
 * writes each step back to it. The resets that restore a colour use what `OnCreate` stored, so
 * that has to run before the first change.
 */
#include "kit/rendering/Colors.h"

namespace VezodOdod::CoreFramework {

using Mode = ParticleColor::Mode;

ParticleColor& ParticleColorProxy::StartColor() {
  DefaultToOwn(_particle, *this);
  return _particle->color;
}

Gradient* ParticleColorProxy::ChosenGradient() {
  ParticleColor& start = StartColor();
  // One gradient is read from `maxGradient` whatever `_topColor` says; only two gradients heed it.
  if (start.mode == Mode::TwoGradients && !_topColor) return &start.minGradient;
  return start.mode == Mode::TwoGradients || start.mode == Mode::OneGradient ? &start.maxGradient
                                                                             : nullptr;
}

Color& ParticleColorProxy::ChosenColor() {
  ParticleColor& start = StartColor();
  // Here `_timeOfGradient` is an index, and one outside `choices` throws.
  if (start.mode == Mode::Choice) return start.choices.at(_timeOfGradient);
  return start.mode == Mode::TwoColors && !_topColor ? start.min : start.max;
}

Color ParticleColorProxy::GetColor() {
  Gradient* gradient = ChosenGradient();
  return gradient ? gradient->Evaluate(_timeOfGradient) : ChosenColor();
}

void ParticleColorProxy::SetColor(Color color) {
  if (Gradient* gradient = ChosenGradient()) {
    Color& key = gradient->keys.at(_timeOfGradient).color;
    // The key keeps its own alpha: opaque red written to a key of alpha 0.3 gives red at 0.3.
    key = color.WithAlpha(key.a);
  } else {
    ChosenColor() = color;
  }
}

void RendererSmoothFader::Fade(float endValue, float duration, Callback<> completed) {
  auto set = [this](float alpha) { _alphaChannel->SetAlpha(alpha); };
  _fadeTween.Start(Tweens::Value(this, _alphaChannel->GetAlpha(), endValue, duration, set)
                       .OnComplete(completed));
}

void ColorsChanger::OnCreate() {
  for (const Ref<IColorizer>& colorizer : _colorizers)
    _initialColors.push_back(colorizer->GetColor());
}

void ColorsChanger::ChangeColor() {
  Color color = _colorData->GetValue();
  for (const Ref<IColorizer>& colorizer : _colorizers) colorizer->SetColor(color);
}

void ColorsChanger::ResetToDefault() {
  for (size_t i = 0; i < _initialColors.size(); ++i) _colorizers[i]->SetColor(_initialColors[i]);
}

void MaterialColorSmoothChanger::SetColor(Color color) {
  // The qualified call writes to the material; the virtual `SetColor` would start another tween at
  // each step.
  auto set = [this](Color step) { MaterialColorProxy::SetColor(step); };
  _colorChangeTween.Start(Tweens::Value(this, GetColor(), color, _durationData->Duration(), set));
}

void MaterialColorSmoothChanger::ResetToDefault() {
  // The tween ends first, or its next step would overwrite the restored colour.
  EndColorChanging();
  MaterialColorProxy::SetColor(_initialColor);
}

void SmoothColorChanger::SetColor(Color color) {
  auto set = [this](Color step) { _colorSetter->SetColor(step); };
  _colorChangeTween.Start(Tweens::Value(this, GetColor(), color, _duration, set));
}

void MaterialColorArraySetter::SetValue(std::vector<Color> colors) {
  const MaterialColorArrayData& data = *_colorArrayData;
  // Counted before the padding: 3 colours with a size of 16 send 16 entries and a count of 3.
  int count = colors.size();
  if (count > data.MaterialArrayDefaultSize())
    throw std::out_of_range("There are too many colours");
  colors.resize(data.MaterialArrayDefaultSize(), Color::Clear);
  data.GetMaterial().SetColors(data.ColorArrayName(), colors);
  data.GetMaterial().SetFloat(data.ColorArrayCountName(), count);
}

}  // namespace VezodOdod::CoreFramework
