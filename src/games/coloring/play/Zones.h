// The zones of a picture: each shows a text, and takes its paint's colour once it is painted.
#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "games/coloring/model/ColoringGameplayData.h"

namespace Coloring {

class ColoringZone : public Component {
 public:
  const tasks::IdentifiersData& ZoneIdentifier() const { return _zoneIdentifier; }
  SceneObject& ZoneTransform() const { return *_zoneTransform; }
  SceneObject& ZoneExerciseTransform() const { return *_zoneExerciseTransform; }
  WorldText& ZoneExerciseText() const { return *_zoneExerciseText; }
  Color ZoneColor() const { return _zoneColor; }
  const std::vector<Ref<SpriteRenderer>>& SpriteRenderers() const { return _spriteRenderers; }
  // Names the zone in every map and message of the play.
  int Id() const { return static_cast<int>(_zoneTransform->InstanceId()); }

  void OnValueSet() { _orrinColoringZoneEvent(this); }
  // Shows the zone in its colour.
  void DrawZone();

 private:
  void OnCreate() override {
    if (!_zoneTransform) _zoneTransform = &Object();
    if (!_zoneExerciseTransform) _zoneExerciseTransform = _zoneTransform;
  }

  tasks::IdentifiersData _zoneIdentifier;
  Ref<SceneObject> _zoneExerciseTransform, _zoneTransform;
  Ref<WorldText> _zoneExerciseText;
  Color _zoneColor = Color::White;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  std::string _zoneColorPalette;
  Event<Ref<ColoringZone>> _orrinColoringZoneEvent;

  ENGINE_COMPONENT(ColoringZone, Component,
                   Fields(_zoneIdentifier, _zoneExerciseTransform, _zoneTransform,
                          _zoneExerciseText, _zoneColor, _spriteRenderers, _zoneColorPalette,
                          _orrinColoringZoneEvent),
                   Operations(DrawZone));
};

// Lists the zones of one picture, on its root.
class ColoringZonesContainer : public Component {
 public:
  std::vector<Ref<ColoringZone>>& ColoringZones() { return _coloringZones; }
  // Writes each zone's text for its paint's value.
  void SetValue(ColoringGameplayData& data);

 private:
  std::vector<Ref<ColoringZone>> _coloringZones;

  ENGINE_COMPONENT(ColoringZonesContainer, Component, Fields(_coloringZones));
};

// The zones still to paint. It works on the container's own list, so a painted zone leaves both.
class FreeColoringZonesHolder : public Component {
 public:
  void Setup(Ref<ColoringZonesContainer> container);
  void ZonePressed(int id) { _lastPressedButton = id; }
  // The zone pressed last was painted.
  void ZonePainted();
  // None for a zone that is painted, or none of this picture's.
  Ref<ColoringZone> GetColoringZoneByInstanceId(int id) const;
  Ref<ColoringZone> GetColoringZoneByIdentifier(std::span<const int> identifiers) const;
  const std::vector<Ref<ColoringZone>>& ColoringZones() const;

 private:
  Ref<ColoringZonesContainer> _coloringZonesContainer;
  int _lastPressedButton = 0;

  ENGINE_COMPONENT(FreeColoringZonesHolder, Component, Operations(Setup, ZonePressed, ZonePainted));
};

}  // namespace Coloring
