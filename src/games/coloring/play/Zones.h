// The zones of a picture: each shows a text, and takes its paint's colour once it is painted.
#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "games/coloring/model/ColoringGameplayData.h"

namespace Coloring {

class ColoringZone;
class ColoringZonesContainer;
using OrrinColoringZoneEvent = Event<Ref<ColoringZone>>;
using OrrinColoringZonesContainerEvent = Event<Ref<ColoringZonesContainer>>;

// A zone of a picture, as the play sees it.
struct IColoringZone {
  virtual ~IColoringZone() = default;
  // Names the paint that belongs to the zone.
  virtual const tasks::IdentifiersData& ZoneIdentifier() const = 0;
  // Where the zone's text goes.
  virtual SceneObject& ZoneExerciseTransform() const = 0;
  // What takes the zone's taps.
  virtual SceneObject& ZoneTransform() const = 0;
  virtual WorldText& ZoneExerciseText() const = 0;
  virtual Color ZoneColor() const = 0;
  virtual const std::vector<Ref<SpriteRenderer>>& SpriteRenderers() const = 0;
  virtual void OnValueSet() = 0;
};

class ColoringZone : public Component, public IColoringZone {
 public:
  const tasks::IdentifiersData& ZoneIdentifier() const override { return _zoneIdentifier; }
  SceneObject& ZoneTransform() const override { return *_zoneTransform; }
  SceneObject& ZoneExerciseTransform() const override { return *_zoneExerciseTransform; }
  WorldText& ZoneExerciseText() const override { return *_zoneExerciseText; }
  Color ZoneColor() const override { return _zoneColor; }
  const std::vector<Ref<SpriteRenderer>>& SpriteRenderers() const override {
    return _spriteRenderers;
  }
  const std::string& ZoneColorPalette() const { return _zoneColorPalette; }
  // Names the zone in every map and message of the play.
  int Id() const { return static_cast<int>(_zoneTransform->InstanceId()); }

  void OnValueSet() override { _orrinColoringZoneEvent(this); }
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
  OrrinColoringZoneEvent _orrinColoringZoneEvent;

  ENGINE_COMPONENT(ColoringZone, Component,
                   Fields(_zoneIdentifier, _zoneExerciseTransform, _zoneTransform,
                          _zoneExerciseText, _zoneColor, _spriteRenderers, _zoneColorPalette,
                          _orrinColoringZoneEvent),
                   Operations(DrawZone));
};

struct IColoringZonesContainer {
  virtual ~IColoringZonesContainer() = default;
  virtual std::vector<Ref<ColoringZone>>& ColoringZones() = 0;
};

// Lists the zones of one picture, on its root.
class ColoringZonesContainer : public Component, public IColoringZonesContainer {
 public:
  std::vector<Ref<ColoringZone>>& ColoringZones() override { return _coloringZones; }
  // Writes each zone's text for its paint's value.
  void SetValue(ColoringGameplayData& data);

 private:
  std::vector<Ref<ColoringZone>> _coloringZones;

  ENGINE_COMPONENT(ColoringZonesContainer, Component, Fields(_coloringZones));
};

// The zones still to paint.
struct IFreeColoringZones {
  virtual ~IFreeColoringZones() = default;
  virtual const std::vector<Ref<ColoringZone>>& ColoringZones() const = 0;
  virtual Ref<ColoringZone> GetColoringZoneByInstanceId(int id) const = 0;
  virtual Ref<ColoringZone> GetColoringZoneByIdentifier(std::span<const int> identifiers) const = 0;
};

// The zones still to paint. It works on the container's own list, so a painted zone leaves both.
class FreeColoringZonesHolder : public Component, public IFreeColoringZones {
 public:
  void Setup(Ref<ColoringZonesContainer> container);
  void ZonePressed(int id) { _lastPressedButton = id; }
  // The zone pressed last was painted.
  void ZonePainted();
  // None for a zone that is painted, or none of this picture's.
  Ref<ColoringZone> GetColoringZoneByInstanceId(int id) const override;
  Ref<ColoringZone> GetColoringZoneByIdentifier(std::span<const int> identifiers) const override;
  const std::vector<Ref<ColoringZone>>& ColoringZones() const override;

 private:
  Ref<ColoringZonesContainer> _coloringZonesContainer;
  int _lastPressedButton = 0;

  ENGINE_COMPONENT(FreeColoringZonesHolder, Component, Operations(Setup, ZonePressed, ZonePainted));
};

}  // namespace Coloring
