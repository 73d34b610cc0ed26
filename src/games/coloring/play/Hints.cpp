/*
 * Turns the paint chosen last into hints on the picture, and pointer input into touch events at
 * world points. HintBlink and FingerGameplayPositionSetter store the paint's identifiers when it
 * is pressed and look the zone up among the free ones only when a hint is asked for, so zones
 * painted meanwhile are passed over. HintBlink then takes the zone's blinker from a map that its
 * Setup must have filled.
 */
#include "games/coloring/play/Hints.h"

#include "core/storage/AutoPrefs.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace Coloring {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

Color ColoringZoneBlink::GetBlinkColor() const {
  Color c = _coloringZone->ZoneColor();
  if (ColorExtensions::IsColorInRange(c, _colorRange)) return _blinkAlternativeColor;
  // Each channel goes the fraction t of its way to 1: red 0.2 with t = 0.5 becomes 0.2 + 0.8 * 0.5
  // = 0.6.
  float t = std::clamp(_interpolationFactor, 0.f, 1.f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a + (1 - c.a) * t};
}

void ColoringZoneBlink::StartBlink(Ref<kit::SequenceData> sequenceData) {
  if (_isPlaying) return;
  Color blink = GetBlinkColor();
  for (const Ref<SpriteRenderer>& renderer : _coloringZone->SpriteRenderers()) {
    _tweens.push_back(Tweens::To(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor,
                                 blink, sequenceData->Duration())
                          .Loops(sequenceData->LoopsCount(), sequenceData->LoopingType()));
  }
  _isPlaying = true;
}

// Sets no colour itself; Stop does that afterwards, when no tween is left to write over the white.
void ColoringZoneBlink::KillTweens() {
  for (Tween& tween : _tweens) tween.Kill();
  _tweens.clear();
  _isPlaying = false;
}

void ColoringZoneBlink::Stop() {
  // A zone that is not blinking, perhaps already painted, keeps its colour.
  if (!_isPlaying) return;
  KillTweens();
  for (const Ref<SpriteRenderer>& renderer : _coloringZone->SpriteRenderers()) {
    renderer->SetColor(Color::White);
  }
}

void HintBlink::Setup() {
  _coloringZoneBlinks.clear();
  for (const Ref<ColoringZone>& zone : _freeColoringZones->ColoringZones()) {
    _coloringZoneBlinks[zone->Id()] = zone->ZoneTransform().GetComponent<ColoringZoneBlink>();
  }
}

void HintBlink::EnableBlink() {
  Ref<ColoringZone> zone = _freeColoringZones->GetColoringZoneByIdentifier(_paintZoneIdentifier);
  if (!zone) return;
  auto found = _coloringZoneBlinks.find(zone->Id());
  // The map can hold null for a zone whose object has no blinker, so finding the key is not
  // enough.
  if (found == _coloringZoneBlinks.end() || !found->second) return;
  _currentBlinkZone = found->second;
  _currentBlinkZone->StartBlink(_sequenceData.get());
}

void HintBlink::StopBlink() {
  if (!_currentBlinkZone) return;
  _currentBlinkZone->Stop();
  _currentBlinkZone = nullptr;
}

void FingerGameplayPositionSetter::SetFingerPosition() {
  Ref<ColoringZone> zone = _freeColoringZones->GetColoringZoneByIdentifier(_targetZoneIdentifier);
  if (!zone) return;
  Bounds ink = zone->ZoneExerciseText().WorldBounds();
  Vec3 below = zone->ZoneExerciseTransform().Position();
  // With ink from (2, 1) to (3, 1.4) and an offset of (0, -0.2), the hand goes to (2.5, 0.8). A
  // text with no ink height falls back to the position of its anchor.
  if (ink.max.y > ink.min.y) below = {ink.Center().x, ink.min.y, 0};
  _finger->SetPosition({below.x + _offset.x, below.y + _offset.y, 0});
}

void HintStrategyPrefsSetter::SetPrefsNameByKey() {
  int strategy = AutoPrefsProxy::Instance->GetPrefData<int>(_strategyIdKey.SelectedKey());
  _prefsFilter->CachePrefNameByString(fmt::format("{}_{}", _tutorialKey.SelectedKey(), strategy));
}

void FingerStrategyHint::SetNextPosition() {
  _randomizer->SetMax(static_cast<int>(_transforms.size()));
  SetPosition(_randomizer->GetIndex());
}

void FingerStrategyHint::SetPosition(int index) {
  _finger->SetPosition(_transforms.at(index)->Position() + _offset);
}

void StartFingerHint::PaintButtonPressed(std::vector<int>) {
  // Both filters are asked at each press; which paint was pressed makes no difference.
  if (_tutorialStatus->IsPermitted() || !_activeStatus->IsPermitted()) return;
  _tutorialComplete();
}

void SelectPaintButtonListener::OnEnable() {
  Bus::GetSignal<ColoringGameplayPaintChannel::SelectedPaintId>().AddListener(
      this, &SelectPaintButtonListener::Selected);
}

void SelectPaintButtonListener::OnDisable() {
  Bus::GetSignal<ColoringGameplayPaintChannel::SelectedPaintId>().RemoveListener(
      this, &SelectPaintButtonListener::Selected);
}

void TouchDetector::OnFirstFrame() { _mobilePlatform = Device::Info().platform == "Android"; }

void TouchDetector::OnFrame() {
  if (_filterBehaviour && !_filterBehaviour->IsPermitted()) return;
  if (_mobilePlatform && Input::TouchCount() >= 2) {
    _isTouchStarted = true;
    for (const engine::Touch& touch : Input::Touches()) Touch(touch.position);
    return;
  }
  // The flag goes up before Touch runs, so the first point of a press goes out as `_touch` and
  // those of the following frames as `_longTouch`.
  if (Input::WasPointerPressed()) _isTouchStarted = true;
  if (Input::IsPointerDown()) Touch(Input::PointerPosition());
  if (Input::WasPointerReleased()) {
    _unTouch();
    _isTouchStarted = false;
  }
}

void TouchDetector::Touch(Vec2 screen) {
  if (_isTouchStarted) {
    _touch(WorldPoint(screen));
    _isTouchStarted = false;
  } else {
    _longTouch(WorldPoint(screen));
  }
}

Vec2 TouchDetector::WorldPoint(Vec2 screen) const {
  // Resolved at each call, so a camera given through SetValue counts from the next point on.
  Ref<Camera> camera = _camera ? _camera : Camera::Main();
  return Vec2(camera->ScreenToWorld({screen, 0}));
}

}  // namespace Coloring
