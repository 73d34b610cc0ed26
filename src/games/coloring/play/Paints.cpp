/*
 * Fills the paint buttons from a picture's data, sends the chosen paint over the signal bus and
 * keeps the screen in step as zones are painted. PaintZoneDeactivation and SelectNextButton hold
 * state for one picture, which their Setup rebuilds. SelectNextButton reads which buttons are
 * active, so its Setup has to follow the configurator's SetValue. A zone's press must be reported
 * before its painting, because the painting handlers work on the zone remembered from the press.
 */
#include "games/coloring/play/Paints.h"

namespace Coloring {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

void ColoringUIPaintButton::ConfigureColoringObject(const PaintColorButtonValueType& value) {
  _paintColorButtonValueType = value;
  _uiText->SetText(value.paintColorButtonValue);
  _image->SetColor(value.color);
}

void ColoringUIPaintButton::Select() const {
  Bus::GetSignal<ColoringGameplayPaintChannel::SelectedPaintId>().Dispatch(
      _paintColorButtonValueType.identifiersData.SelectedIdentifiers());
}

void ColoringButtonText::ConfigureColoringObject(const PaintColorButtonValueType& value) {
  ColoringUIPaintButton::ConfigureColoringObject(value);
  _deactivationVisualization->SetIdentifier(value.identifiersData);
}

void DeactivationVisualization::ToggleButton(bool toggle) {
  if (!toggle) _bounceScaler->SetScale();
  _deactivationVisualization->SetActive(!toggle);
  _numberSceneObject->SetActive(toggle);
  _raycastImage->SetRaycastTarget(toggle);
  _button->SetEnabled(toggle);
}

void ColoringUIPaintButtonsConfigurator::SetValue(Ref<tasks::BaseGameplayData> data) {
  auto& paints = dynamic_cast<ColoringGameplayData&>(*data).ColorButtonValueTypes();
  // Checked before the loop, so a picture with too many paints throws with no button changed.
  if (paints.size() > _coloringPaintConfigurables.size()) {
    throw std::out_of_range(
        fmt::format("{} paints for {} buttons", paints.size(), _coloringPaintConfigurables.size()));
  }
  for (size_t paint = 0; paint < _coloringPaintConfigurables.size(); ++paint) {
    // A button that the picture has no paint for is put away, rather than offering an empty paint.
    auto& button = dynamic_cast<Component&>(*_coloringPaintConfigurables[paint]);
    // With 3 paints and 5 buttons, 0 to 2 are switched on, even if an earlier picture had put them
    // away, and 3 and 4 go off.
    button.Object().SetActive(paint < paints.size());
    if (paint < paints.size()) {
      _coloringPaintConfigurables[paint]->ConfigureColoringObject(paints[paint]);
    }
  }
}

void PaintZoneDeactivation::Setup(Ref<ColoringZonesContainer> container) {
  _coloringObjectsZoneConfigurator = container;
  _paintedZoneCount.clear();
  for (const Ref<ColoringZone>& zone : container->ColoringZones()) {
    // Keyed by the first identifier alone: zones whose first identifiers are 3, 3 and 5 give {3:
    // 2, 5: 1}. A zone with no identifiers makes `at` throw.
    ++_paintedZoneCount[zone->ZoneIdentifier().SelectedIdentifiers().at(0)];
  }
}

void PaintZoneDeactivation::ZonePressed(int zoneObjectId) {
  for (const Ref<ColoringZone>& zone : _coloringObjectsZoneConfigurator->ColoringZones()) {
    // The identifiers are kept here rather than looked up in ZonePainted, as the zone may have
    // left the container's list by then.
    if (zone->Id() == zoneObjectId) _lastPressedZone = zone->ZoneIdentifier().SelectedIdentifiers();
  }
}

void PaintZoneDeactivation::ZonePainted() {
  if (--_paintedZoneCount[_lastPressedZone.at(0)] > 0) return;
  for (const Ref<DeactivationVisualization>& button : _buttonVisualizations) {
    if (button->Identifier().Compare(_lastPressedZone)) {
      button->ToggleButton(false);
      // Raised after the button is off, and not at all when no button carries the paint.
      return _disableButton();
    }
  }
}

void SelectNextButton::Setup() {
  _currentPaintButtons.clear();
  for (const Ref<Button>& button : _paintButtons) {
    if (button->Object().IsActive()) _currentPaintButtons.push_back(button);
  }
}

void SelectNextButton::NextScaleButton() {
  auto pressed = std::ranges::find_if(_currentPaintButtons, [&](const Ref<Button>& button) {
    return button->Object().InstanceId() == _pressedInstanceId;
  });
  if (pressed == _currentPaintButtons.end()) return;
  // The last paint retires with the picture, and no paint is chosen after it.
  Ref<Button> next = _currentPaintButtons.size() > 1
                         ? _currentPaintButtons[(pressed - _currentPaintButtons.begin() + 1) %
                                                _currentPaintButtons.size()]
                         : nullptr;
  // `next` already holds its button, as erasing shifts the list and invalidates `pressed`. With
  // the last of 4 buttons pressed, (3 + 1) % 4 = 0 has wrapped to the first.
  _currentPaintButtons.erase(pressed);
  // The click comes last, so that whatever it sets off finds the retired button gone from the
  // list.
  if (next) next->Clicked();
}

void ScaleSelectedVisualization::StartScale() {
  _startScalerEvent();
  // The opposite motion is ended before this one starts, so that the two do not run together;
  // EndScale mirrors this.
  _endScaler->EndScaling();
  _startScaler->SetScale();
}

void ScaleSelectedVisualization::EndScale() {
  _endScalerEvent();
  _startScaler->EndScaling();
  _endScaler->SetScale();
}

void TextHider::ZonePainted() {
  // Searches the container's live list, so it must run before FreeColoringZonesHolder::ZonePainted
  // erases the zone; otherwise nothing fades.
  for (const Ref<ColoringZone>& zone : _coloringZonesContainer->ColoringZones()) {
    if (zone->Id() == _currentZoneId) {
      Tweens::Fade(Ref<WorldText>(&zone->ZoneExerciseText()), 0, _duration);
      return;
    }
  }
}

void ZoneColliderToggle::SetColoringZone(Ref<ColoringZonesContainer> container) {
  _colliders.clear();
  for (const Ref<ColoringZone>& zone : container->ColoringZones()) {
    // Kept apart from the container's list, so painted zones that leave it are still switched.
    _colliders.push_back(zone->ZoneTransform().GetComponent<Collider>());
  }
}

void ZoneColliderToggle::ToggleZoneColliders(bool toggle) {
  for (const Ref<Collider>& collider : _colliders) {
    if (collider) collider->SetEnabled(toggle);
  }
}

using DecorFade = GameplayChannel::DecorAlphaSmoothChangeSignal;
using DecorSet = GameplayChannel::DecorAlphaChangeSignal;

// Alphas sent while the component is disabled are missed, not caught up on.
void DecorSpriteAlphaChanger::OnEnable() {
  VezodOdod::SimpleIoC::Modules::Signals::Bus::GetSignal<DecorFade>().AddListener(
      this, &DecorSpriteAlphaChanger::SetAlphaSmooth);
  VezodOdod::SimpleIoC::Modules::Signals::Bus::GetSignal<DecorSet>().AddListener(
      this, &DecorSpriteAlphaChanger::SetAlpha);
}

void DecorSpriteAlphaChanger::OnDisable() {
  VezodOdod::SimpleIoC::Modules::Signals::Bus::GetSignal<DecorFade>().RemoveListener(
      this, &DecorSpriteAlphaChanger::SetAlphaSmooth);
  VezodOdod::SimpleIoC::Modules::Signals::Bus::GetSignal<DecorSet>().RemoveListener(
      this, &DecorSpriteAlphaChanger::SetAlpha);
}

void DecorSpriteAlphaChanger::SetAlphaSmooth(float alpha) {
  float seconds = _durationData ? _durationData->Duration() : 0;
  for (const Ref<SpriteRenderer>& renderer : _renderers) {
    if (renderer) Tweens::Fade(renderer, alpha, seconds);
  }
}

void DecorSpriteAlphaChanger::SetAlpha(float alpha) {
  for (const Ref<SpriteRenderer>& renderer : _renderers) {
    if (renderer) renderer->SetAlpha(alpha);
  }
}

}  // namespace Coloring
