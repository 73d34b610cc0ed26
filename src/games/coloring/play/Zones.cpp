/*
 * Writes each zone's text from the picture's data and keeps track of the zones still to paint. The
 * holder has no list of its own: ZonePainted erases from the container's, so other users of that
 * container lose the zone too. Setup must hand over the container first, and ZonePressed must name
 * the zone before ZonePainted.
 */
#include "games/coloring/play/Zones.h"

#include "games/coloring/zones/ZoneLabels.h"

namespace Coloring {

void ColoringZone::DrawZone() {
  for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) renderer->SetColor(_zoneColor);
}

void ColoringZonesContainer::SetValue(ColoringGameplayData& data) {
  for (const Ref<ColoringZone>& zone : _coloringZones) {
    PaintColorButtonValueType* paint =
        data.GetPaintButtonDataById(zone->ZoneIdentifier().SelectedIdentifiers());
    if (!paint) {
      Log::Error("Cant find button data in {}", zone->Object().Name());
      // A zone without a paint is logged and left as it is; the others still get their texts.
      continue;
    }
    std::string text = data.GetExerciseByValue(paint->paintColorButtonValue);
    zone->OnValueSet();
    zone->ZoneExerciseText().Object().SetPosition(zone->ZoneExerciseTransform().Position());
    zone->ZoneExerciseText().SetText(std::move(text));
    if (auto place = zone->ZoneExerciseTransform().GetComponent<ZoneLabelPlace>()) {
      place->Fit(zone->ZoneExerciseText());
    }
  }
}

void FreeColoringZonesHolder::Setup(Ref<ColoringZonesContainer> container) {
  _coloringZonesContainer = container;
}

const std::vector<Ref<ColoringZone>>& FreeColoringZonesHolder::ColoringZones() const {
  return _coloringZonesContainer->ColoringZones();
}

void FreeColoringZonesHolder::ZonePainted() {
  std::vector<Ref<ColoringZone>>& zones = _coloringZonesContainer->ColoringZones();
  auto painted = std::ranges::find_if(zones, [&](const Ref<ColoringZone>& zone) {
    return zone && zone->Id() == _lastPressedButton;
  });
  // An unknown id, or a second call for the same zone, erases nothing.
  if (painted != zones.end()) zones.erase(painted);
}

Ref<ColoringZone> FreeColoringZonesHolder::GetColoringZoneByInstanceId(int id) const {
  if (!_coloringZonesContainer) return nullptr;
  for (const Ref<ColoringZone>& zone : ColoringZones()) {
    if (zone && zone->Id() == id) return zone;
  }
  return nullptr;
}

Ref<ColoringZone> FreeColoringZonesHolder::GetColoringZoneByIdentifier(
    std::span<const int> identifiers) const {
  // The first match in list order wins, so a paint's hint stays on one zone until that one is
  // painted.
  for (const Ref<ColoringZone>& zone : ColoringZones()) {
    if (zone && zone->ZoneIdentifier().Compare(identifiers)) return zone;
  }
  return nullptr;
}

}  // namespace Coloring
