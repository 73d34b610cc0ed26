// The paint buttons and the small parts of the screen that follow the painting: a paint whose
// zones are all painted retires its button and presses the next; a painted zone's text fades.
#pragma once

#include "kit/utils/Tweening.h"

#include "core/signals/Bus.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/colliders/Collider.h"
#include "games/coloring/play/Zones.h"
#include "kit/transform/Scaling.h"

namespace Coloring {

struct ColoringGameplayPaintChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  // The identifiers of the paint chosen.
  struct SelectedPaintId : VezodOdod::SimpleIoC::Modules::Signals::ASignal<std::vector<int>> {};
};

// The decorations' see-through: faded over a while, or set at once. Scenes send them.
struct GameplayChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  struct DecorAlphaSmoothChangeSignal : VezodOdod::SimpleIoC::Modules::Signals::ASignal<float> {};
  struct DecorAlphaChangeSignal : VezodOdod::SimpleIoC::Modules::Signals::ASignal<float> {};
};

struct IColoringPaintConfigurable {
  virtual ~IColoringPaintConfigurable() = default;
  virtual void ConfigureColoringObject(const PaintColorButtonValueType& value) = 0;
};

// A button's face: its value and colour. A tap chooses its paint.
class ColoringUIPaintButton : public Component, public IColoringPaintConfigurable {
 public:
  void ConfigureColoringObject(const PaintColorButtonValueType& value) override;
  void Select() const;
  const PaintColorButtonValueType& Value() const { return _paintColorButtonValueType; }

 protected:
  Ref<Text> _uiText;
  Ref<canvas::Image> _image;
  PaintColorButtonValueType _paintColorButtonValueType;

 private:
  ENGINE_COMPONENT(ColoringUIPaintButton, Component, Fields(_uiText, _image), Operations(Select));
};

// How a paint button looks once its paint's zones are all painted: it bounces, hides its number
// and takes no more taps.
class DeactivationVisualization : public Component {
 public:
  const tasks::IdentifiersData& Identifier() const { return _identifier; }
  void SetIdentifier(tasks::IdentifiersData identifier) { _identifier = std::move(identifier); }
  void ToggleButton(bool toggle);

 private:
  tasks::IdentifiersData _identifier;
  Ref<kit::BounceScaler> _bounceScaler;
  Ref<SceneObject> _deactivationVisualization, _numberSceneObject;
  Ref<Button> _button;
  Ref<canvas::Image> _raycastImage;

  ENGINE_COMPONENT(DeactivationVisualization, Component,
                   Fields(_bounceScaler, _deactivationVisualization, _numberSceneObject, _button,
                          _raycastImage),
                   Operations(ToggleButton));
};

// A paint button that also tells its retirement which paint it carries.
class ColoringButtonText : public ColoringUIPaintButton {
 public:
  void ConfigureColoringObject(const PaintColorButtonValueType& value) override;
  const tasks::IdentifiersData& IdentifiersData() const {
    return _paintColorButtonValueType.identifiersData;
  }
  const PaintColorButtonValueType& ColorButtonValueType() const {
    return _paintColorButtonValueType;
  }

 private:
  Ref<DeactivationVisualization> _deactivationVisualization;

  ENGINE_COMPONENT(ColoringButtonText, ColoringUIPaintButton, Fields(_deactivationVisualization));
};

// Shows a picture's paints on the buttons, in screen order, and puts the other buttons away.
class ColoringUIPaintButtonsConfigurator : public Component {
 public:
  void SetValue(Ref<tasks::BaseGameplayData> data);

 private:
  std::vector<Ref<IColoringPaintConfigurable>> _coloringPaintConfigurables;

  ENGINE_COMPONENT(ColoringUIPaintButtonsConfigurator, Component,
                   Fields(_coloringPaintConfigurables), Operations(SetValue));
};

// Counts each paint's zones still to paint, and retires the paint's button after its last.
class PaintZoneDeactivation : public Component {
 public:
  void Setup(Ref<ColoringZonesContainer> container);
  // The zone that is being painted.
  void ZonePressed(int zoneObjectId);
  // It was painted.
  void ZonePainted();

 private:
  std::vector<Ref<DeactivationVisualization>> _buttonVisualizations;
  Event<> _disableButton;
  Ref<ColoringZonesContainer> _coloringObjectsZoneConfigurator;
  std::map<int, int> _paintedZoneCount;
  std::vector<int> _lastPressedZone;

  ENGINE_COMPONENT(PaintZoneDeactivation, Component, Fields(_buttonVisualizations, _disableButton),
                   Operations(Setup, ZonePressed, ZonePainted));
};

// Presses the next paint button, wrapping, when the one pressed last retires; none after the last.
class SelectNextButton : public Component {
 public:
  // The buttons that are shown.
  void Setup();
  void PaintButtonSelected(Ref<SceneObject> button) { _pressedInstanceId = button->InstanceId(); }
  void NextScaleButton();

 private:
  std::vector<Ref<Button>> _paintButtons, _currentPaintButtons;
  uint64_t _pressedInstanceId = 0;

  ENGINE_COMPONENT(SelectNextButton, Component, Fields(_paintButtons),
                   Operations(Setup, PaintButtonSelected, NextScaleButton));
};

// Raises the chosen button, and lowers it again.
class ScaleSelectedVisualization : public Component {
 public:
  void StartScale();
  void EndScale();

 private:
  Ref<kit::BounceScaler> _startScaler, _endScaler;
  Event<> _startScalerEvent, _endScalerEvent;

  ENGINE_COMPONENT(ScaleSelectedVisualization, Component,
                   Fields(_startScaler, _endScaler, _startScalerEvent, _endScalerEvent),
                   Operations(StartScale, EndScale));
};

// Makes its decorations as see-through as `GameplayChannel` asks, keeping their colours.
class DecorSpriteAlphaChanger : public Component {
 public:
  // Fades that run go on beside the new one.
  void SetAlphaSmooth(float alpha);
  void SetAlpha(float alpha);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<SpriteRenderer>> _renderers;
  kit::Config<kit::DurationData> _durationData;

  ENGINE_COMPONENT(DecorSpriteAlphaChanger, Component, Fields(_renderers, _durationData),
                   Operations(SetAlphaSmooth, SetAlpha));
};

// Fades the text of the zone that was just painted.
class TextHider : public Component {
 public:
  void SetColoringZone(Ref<ColoringZonesContainer> container) {
    _coloringZonesContainer = container;
  }
  void SetColoringZoneId(int id) { _currentZoneId = id; }
  void ZonePainted();

 private:
  float _duration = 1;
  Ref<ColoringZonesContainer> _coloringZonesContainer;
  int _currentZoneId = 0;

  ENGINE_COMPONENT(TextHider, Component, Fields((_duration, AtLeast(0))),
                   Operations(SetColoringZone, SetColoringZoneId, ZonePainted));
};

// Switches the taps of every zone of a picture on or off.
class ZoneColliderToggle : public Component {
 public:
  void SetColoringZone(Ref<ColoringZonesContainer> container);
  void ToggleZoneColliders(bool toggle);

 private:
  std::vector<Ref<Collider>> _colliders;

  ENGINE_COMPONENT(ZoneColliderToggle, Component, Operations(SetColoringZone, ToggleZoneColliders));
};

}  // namespace Coloring
