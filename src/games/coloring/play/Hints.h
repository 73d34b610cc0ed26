// Where the chosen paint goes: after a while without a touch, the first unpainted zone of the
// paint blinks and a hand points at its number, until the next touch.
#pragma once

#include "engine/render/view/Camera.h"
#include "games/coloring/menu/Progress.h"
#include "games/coloring/play/Paints.h"
#include "games/coloring/zones/ColorExtensions.h"
#include "kit/filters/Filters.h"
#include "kit/transform/Motion.h"
#include "kit/utils/Randomizers.h"

namespace Coloring {

// Blinks a white zone towards a paler shade of its colour; a zone of a nearly white colour, which
// would not show, blinks towards another colour.
class ColoringZoneBlink final : public Component {
 public:
  // While it blinks, another start changes nothing.
  void StartBlink(Ref<kit::SequenceData> sequenceData);
  // Back to white.
  void Stop();
  void KillTweens();
  Color GetBlinkColor() const;
  bool IsPlaying() const { return _isPlaying; }

 private:
  void OnDestroy() override { KillTweens(); }

  Ref<ColoringZone> _coloringZone;
  ColorRange _colorRange;
  Color _blinkAlternativeColor = Color::White;
  std::vector<Tween> _tweens;
  bool _isPlaying = false;
  float _interpolationFactor = 0.5f;

  ENGINE_COMPONENT(ColoringZoneBlink, Component,
                   Fields(_coloringZone, _colorRange, _blinkAlternativeColor, _interpolationFactor),
                   Operations(Stop, KillTweens));
};

// Blinks the first unpainted zone of the paint chosen last.
class HintBlink final : public Component {
 public:
  // After the zones holder has been set up for the picture.
  void Setup();
  void PaintButtonPressed(std::vector<int> identifiers) {
    _paintZoneIdentifier = std::move(identifiers);
  }
  void EnableBlink();
  void StopBlink();

 private:
  Ref<FreeColoringZonesHolder> _freeColoringZones;
  kit::Config<kit::SequenceData> _sequenceData;
  std::vector<int> _paintZoneIdentifier;
  Ref<ColoringZoneBlink> _currentBlinkZone;
  std::map<int, Ref<ColoringZoneBlink>> _coloringZoneBlinks;

  ENGINE_COMPONENT(HintBlink, Component, Fields(_freeColoringZones, _sequenceData),
                   Operations(Setup, PaintButtonPressed, EnableBlink, StopBlink));
};

// Puts the hand under the number of the first unpainted zone of the paint chosen last: `_offset`
// goes from the middle of the number's lowest ink to the hand's place, so that a fingertip that
// bobs up stays clear of a number of any size.
class FingerGameplayPositionSetter final : public Component {
 public:
  void PaintButtonPressed(std::vector<int> identifiers) {
    _targetZoneIdentifier = std::move(identifiers);
  }
  // Leaves the hand where it is when that paint has no zone left.
  void SetFingerPosition();

 private:
  Ref<SceneObject> _finger;
  Ref<FreeColoringZonesHolder> _freeColoringZones;
  Vec3 _offset{};
  std::vector<int> _targetZoneIdentifier;

  ENGINE_COMPONENT(FingerGameplayPositionSetter, Component,
                   Fields(_finger, _freeColoringZones, _offset),
                   Operations(PaintButtonPressed, SetFingerPosition));
};

// The first time in a mode, a hand points at the paints; the mode's mark is kept once the child
// presses one.
//
// Names its filter after the tutorial key, "_" and the mode stored now ("coloring_tutorial_3").
class HintStrategyPrefsSetter : public Component {
 public:
  void SetPrefsNameByKey();

 private:
  PrefsKeySelector _tutorialKey, _strategyIdKey;
  Ref<PrefsFilter> _prefsFilter;

  ENGINE_COMPONENT(HintStrategyPrefsSetter, Component,
                   Fields(_tutorialKey, _strategyIdKey, _prefsFilter),
                   Operations(SetPrefsNameByKey));
};

// Puts the hand by one of its places, drawn by its randomizer.
class FingerStrategyHint final : public Component {
 public:
  void SetNextPosition();
  void SetPosition(int index);

 private:
  Ref<SceneObject> _finger;
  Ref<kit::IRandomizer> _randomizer;
  std::vector<Ref<SceneObject>> _transforms;
  Vec3 _offset{-0.3f, 0, 0};

  ENGINE_COMPONENT(FingerStrategyHint, Component,
                   Fields(_finger, _randomizer, _transforms, _offset),
                   Operations(SetNextPosition, SetPosition));
};

// A paint pressed while the tutorial's hand shows, in a mode whose tutorial is not done, ends it.
class StartFingerHint : public Component {
 public:
  void PaintButtonPressed(std::vector<int> identifiers);

 private:
  Ref<kit::IFilterBehaviour> _tutorialStatus, _activeStatus;
  Event<> _tutorialComplete;

  ENGINE_COMPONENT(StartFingerHint, Component,
                   Fields(_tutorialStatus, _activeStatus, _tutorialComplete),
                   Operations(PaintButtonPressed));
};

using OrrinEventArrayInt = Event<std::vector<int>>;

// Hands on the identifiers of each paint that is chosen.
class SelectPaintButtonListener : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void Selected(std::vector<int> identifiers) { _orrinEvent(identifiers); }

  // The chosen paint's identifiers.
  OrrinEventArrayInt _orrinEvent;

  ENGINE_COMPONENT(SelectPaintButtonListener, Component, Fields(_orrinEvent));
};

// A screen's own reading of touches: a press (`touch`), the finger held (`longTouch`, every
// frame) and the release (`unTouch`), at world points of its camera.
class TouchDetector : public Component, public kit::IValueSetter<Ref<Camera>> {
 public:
  void SetValue(Ref<Camera> camera) override { _camera = camera; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Touch(Vec2 screen);
  Vec2 WorldPoint(Vec2 screen) const;

  Ref<kit::IFilterBehaviour> _filterBehaviour;
  Event<Vec2> _touch, _longTouch;
  Event<> _unTouch;
  Ref<Camera> _camera;
  bool _isTouchStarted = false, _mobilePlatform = false;

  ENGINE_COMPONENT(TouchDetector, Component,
                   Fields(_filterBehaviour, _touch, _unTouch, _longTouch, _camera),
                   Operations(SetValue));
};

}  // namespace Coloring
