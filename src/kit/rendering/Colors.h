// Fades and changes of colour. A proxy stands for one kind of drawable, and a changer works on any.
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "kit/Config.h"
#include "kit/utils/Tweening.h"

namespace VezodOdod::CoreFramework::inline RenderingModule {

// The opacity of one drawable, as a fader sees it. `GetAlpha` must give the present value, since a
// fade starts from it.
struct IRendererAlphaChannel {
  virtual ~IRendererAlphaChannel() = default;
  virtual float GetAlpha() = 0;
  virtual void SetAlpha(float alpha) = 0;
};

// A fade that can be started either way and stopped midway.
struct IFadeBehaviour {
  virtual ~IFadeBehaviour() = default;
  virtual void FadeIn() = 0;
  virtual void FadeOut() = 0;
  virtual void EndFade() = 0;
};

// A readable and writable colour. Changers read it to remember the first colour or to start a
// tween, so `GetColor` has to match what `SetColor` last reached.
struct IColorizer {
  virtual ~IColorizer() = default;
  virtual Color GetColor() = 0;
  virtual void SetColor(Color color) = 0;
};

// A source of colours. `GetValue` may answer differently each time, so a caller that needs one
// colour for several targets asks once and keeps it.
struct IColorData {
  virtual ~IColorData() = default;
  virtual Color GetValue() = 0;
};

// --- Data ---

class FadeData : public DurationData {
 public:
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }

 private:
  // `FadeOut` ends at `_minValue` and `FadeIn` at `_maxValue`; with 0.2 and 0.8 a drawable never
  // fades fully away or fully in through them.
  float _minValue = 0, _maxValue = 1;

  ENGINE_TYPE(FadeData, DurationData, Fields(_minValue, _maxValue));
};

class ColorData : public ConfigAsset, public IColorData {
 public:
  Color GetValue() override { return _color; }

 private:
  Color _color;

  ENGINE_TYPE(ColorData, ConfigAsset, Fields(_color));
};

// Picks anew at each call, so two calls in a row can give different colours.
class RandomizerColorData : public ConfigAsset, public IColorData {
 public:
  Color GetValue() override { return Random::Pick(_colors); }

 private:
  std::vector<Color> _colors;

  ENGINE_TYPE(RandomizerColorData, ConfigAsset, Fields(_colors));
};

// Names the material and the two shader properties that `MaterialColorArraySetter` fills: the
// array itself and the number of entries in use.
class MaterialColorArrayData : public ConfigAsset {
 public:
  Material& GetMaterial() const { return *_material; }
  const std::string& ColorArrayName() const { return _colorArrayName; }
  const std::string& ColorArrayCountName() const { return _colorArrayCountName; }
  int MaterialArrayDefaultSize() const { return _materialArrayDefaultSize; }

 private:
  Config<Material> _material;
  std::string _colorArrayName, _colorArrayCountName;
  // Both the most colours that are accepted and the length that shorter lists are padded to. With
  // 16, a list of 17 is refused.
  int _materialArrayDefaultSize = 16;

  ENGINE_TYPE(MaterialColorArrayData, ConfigAsset,
              Fields(_material, _colorArrayName, _colorArrayCountName, _materialArrayDefaultSize));
};

// --- Proxies ---

class CanvasAlphaChannelProxy : public Component, public IRendererAlphaChannel {
 public:
  float GetAlpha() override { return _canvasGroup->Alpha(); }
  void SetAlpha(float alpha) override { _canvasGroup->SetAlpha(alpha); }

 private:
  Ref<CanvasGroup> _canvasGroup;

  ENGINE_COMPONENT(CanvasAlphaChannelProxy, Component, Fields(_canvasGroup), Operations(SetAlpha));
};

class MaterialAlphaChannelProxy : public Component, public IRendererAlphaChannel {
 public:
  float GetAlpha() override { return _material->GetColor(_fieldName).a; }
  // Reads the colour back and replaces only its alpha, so red, green and blue stay as they are in
  // the material.
  void SetAlpha(float alpha) override {
    _material->SetColor(_fieldName, _material->GetColor(_fieldName).WithAlpha(alpha));
  }

 private:
  Config<Material> _material;
  std::string _fieldName;

  ENGINE_COMPONENT(MaterialAlphaChannelProxy, Component, Fields(_material, _fieldName),
                   Operations(SetAlpha));
};

// Passes the colour straight to a drawable that has `GetColor` and `SetColor`. It registers no
// component itself: each derived class does so for one kind of drawable, and lists `_drawable`
// under a name of its own.
template <class Drawable>
class ColorProxy : public Component, public IColorizer {
 public:
  Color GetColor() override { return _drawable->GetColor(); }
  void SetColor(Color color) override { _drawable->SetColor(color); }

 protected:
  Ref<Drawable> _drawable;
};

class ImageColorProxy : public ColorProxy<UiImage> {
  ENGINE_COMPONENT(ImageColorProxy, Component, Fields((_drawable, "_image")), Operations(SetColor));
};

class SpriteColorProxy : public ColorProxy<SpriteRenderer> {
  ENGINE_COMPONENT(SpriteColorProxy, Component, Fields((_drawable, "_sprite")),
                   Operations(SetColor));
};

// The colour of one named material property. `MaterialColorSmoothChanger` derives from it and uses
// these plain versions to read the colour and to write each step.
class MaterialColorProxy : public Component, public IColorizer {
 public:
  Color GetColor() override { return _material->GetColor(_propertyName); }
  void SetColor(Color color) override { _material->SetColor(_propertyName, color); }

 private:
  Config<Material> _material;
  std::string _propertyName;

  ENGINE_COMPONENT(MaterialColorProxy, Component, Fields(_material, _propertyName),
                   Operations(SetColor));
};

// The colour that particles are born with. Of two colours or gradients, `topColor` picks the
// second. In a gradient `timeOfGradient` is the time that is read, and the key that is written.
class ParticleColorProxy : public Component, public IColorizer {
 public:
  Color GetColor() override;
  void SetColor(Color color) override;

 private:
  // A reference into the particle system itself, so that what is written through it changes the
  // system and not a copy.
  ParticleColor& StartColor();
  // Null unless the colour is a gradient's.
  Gradient* ChosenGradient();
  // Meant for when `ChosenGradient` gives null; in a gradient mode it would return `max`, which is
  // not the colour in use.
  Color& ChosenColor();

  Ref<ParticleSystem> _particle;
  // Also the index into `choices` when the mode is `Choice`. As a key or choice index it must lie
  // within the list, or the access throws.
  int _timeOfGradient = 0;
  bool _topColor = false;

  ENGINE_COMPONENT(ParticleColorProxy, Component, Fields(_particle, _timeOfGradient, _topColor),
                   Operations(SetColor));
};

// --- Changers ---

class RendererSmoothFader : public Component, public IFadeBehaviour {
 public:
  // Fades from the present alpha, not from `MinValue`, so a fade out that is interrupted turns
  // round without a jump. `_fadedIn` is raised on completion.
  void FadeIn() override {
    Fade(_fadeData->MaxValue(), _fadeData->Duration(), {this, [this] { _fadedIn(); }});
  }
  void FadeOut() override {
    Fade(_fadeData->MinValue(), _fadeData->Duration(), {this, [this] { _fadedOut(); }});
  }
  void EndFade() override { _fadeTween.Kill(); }
  // The duration is for the whole call, however short the way: from 0.5 to 1 takes as long as from
  // 0 to 1.
  void Fade(float endValue, float duration, Callback<> completed = {});

 private:
  Ref<IRendererAlphaChannel> _alphaChannel;
  Config<FadeData> _fadeData;
  // Raised by `FadeIn` and `FadeOut` only; a direct `Fade` tells its own `completed` instead.
  Event<> _fadedIn, _fadedOut;
  TweenSlot _fadeTween;

  ENGINE_COMPONENT(RendererSmoothFader, Component,
                   Fields(_alphaChannel, _fadeData, _fadedIn, _fadedOut),
                   Operations(FadeIn, FadeOut, EndFade));
};

// Sets one target at once to the colour of its data, and can put back the colour it had at
// creation, however many changes came between.
class ColorChanger : public Component, public IResettableBehaviour {
 public:
  void ChangeColor() { _colorizer->SetColor(_colorData->GetValue()); }
  void ResetToDefault() override { _colorizer->SetColor(_initialColor); }

 private:
  // Read once here; a colour that something else sets later is not what the reset returns to.
  void OnCreate() override { _initialColor = _colorizer->GetColor(); }

  Ref<IColorizer> _colorizer;
  Config<IColorData> _colorData;
  Color _initialColor;

  ENGINE_COMPONENT(ColorChanger, Component, Fields(_colorizer, _colorData),
                   Operations(ChangeColor, ResetToDefault));
};

// Gives them all the same colour, also when it is a random one.
class ColorsChanger : public Component, public IResettableBehaviour {
 public:
  void ChangeColor();
  void ResetToDefault() override;

 private:
  void OnCreate() override;

  std::vector<Ref<IColorizer>> _colorizers;
  Config<IColorData> _colorData;
  // Runs parallel to `_colorizers`: entry i is the first colour of target i. The list of targets
  // must keep its order and not shrink after creation, or the reset would reach the wrong one or
  // run past the end.
  std::vector<Color> _initialColors;

  ENGINE_COMPONENT(ColorsChanger, Component, Fields(_colorizers, _colorData),
                   Operations(ChangeColor, ResetToDefault));
};

// Turns each `SetColor` on the material into a gradual change, while `ResetToDefault` puts the
// first colour back at once.
class MaterialColorSmoothChanger : public MaterialColorProxy, public IResettableBehaviour {
 public:
  void SetColor(Color color) override;
  void EndColorChanging() { _colorChangeTween.Kill(); }
  void ResetToDefault() override;

 private:
  void OnCreate() override { _initialColor = GetColor(); }

  Config<DurationData> _durationData;
  // Holds the running change, so that `EndColorChanging` and the reset can stop it.
  TweenSlot _colorChangeTween;
  Color _initialColor;

  ENGINE_COMPONENT(MaterialColorSmoothChanger, MaterialColorProxy, Fields(_durationData),
                   Operations(EndColorChanging, ResetToDefault));
};

// Wraps another colorizer and spreads each `SetColor` over `_duration`. As it is a colorizer too,
// it can stand between a changer and a drawable, and the changer's instant change becomes a
// gradual one.
class SmoothColorChanger : public Component, public IColorizer, public IResettableBehaviour {
 public:
  // The wrapped target's present colour, which during a change is an intermediate one. A new
  // change starts from there.
  Color GetColor() override { return _colorSetter->GetColor(); }
  void SetColor(Color color) override;
  // The colour stays where the change had got to.
  void ResetToDefault() override { _colorChangeTween.Kill(); }

 private:
  Ref<IColorizer> _colorSetter;
  float _duration = 0;
  TweenSlot _colorChangeTween;

  ENGINE_COMPONENT(SmoothColorChanger, Component, Fields(_colorSetter, (_duration, AtLeast(0))),
                   Operations(SetColor, ResetToDefault));
};

// Fills a shader's array of colours, padded with clear ones, and tells it how many count.
class MaterialColorArraySetter : public Component, public IValueSetter<std::vector<Color>> {
 public:
  // Takes the list by value because it pads it; the caller's own list stays as it was. Too many
  // colours throw before the material is touched.
  void SetValue(std::vector<Color> colors) override;

 private:
  Config<MaterialColorArrayData> _colorArrayData;

  ENGINE_COMPONENT(MaterialColorArraySetter, Component, Fields(_colorArrayData),
                   Operations(SetValue));
};

}  // namespace VezodOdod::CoreFramework::inline RenderingModule
