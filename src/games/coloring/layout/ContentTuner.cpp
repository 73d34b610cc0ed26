/*
 * Picks the table's row for the current screen and applies it to the scroll content: width first,
 * then the carried object, then the starting place. Without a matching row it logs an error and
 * changes nothing in the scene.
 */
#include "games/coloring/layout/ContentTuner.h"

#include "engine/canvas/Canvas.h"

namespace Coloring {

std::optional<ContentTunerDataItem> ContentTunerData::GetCurrentContentTunerDataItem() const {
  const ContentTunerDataItem* item = ForThisScreen(_contentTunerDataItems);
  return item ? std::optional(*item) : std::nullopt;
}

void ContentTuner::ConfigureContent() {
  _currentContentTunerDataItem = _contentTunerData->GetCurrentContentTunerDataItem();
  if (!_currentContentTunerDataItem) {
    Log::Error("[ContentTuner] No row for this shape of screen");
    return;
  }
  const ContentTunerDataItem& item = *_currentContentTunerDataItem;
  Ref<Camera> camera = _camera ? _camera : Camera::Main();
  float pixels = camera->WorldToScreen({item.RightBorder(), 0}).x -
                 camera->WorldToScreen({item.LeftBorder(), 0}).x;
  // The content is measured in its canvas's units, which may be larger than the screen's pixels.
  Ref<Canvas> canvas = _scrollContent->Object().GetComponentInParent<Canvas>(Search::All);
  float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
  // Borders 3000 pixels apart on a canvas scaled by 2 give a width of 1500 units.
  _scrollContent->SetSizeDelta({pixels / pixelsPerUnit, 0});

  _targetObject->SetParent(&_scrollContent->Object());
  // Set after the parent, because a local position is relative to it.
  _targetObject->SetLocalPosition(_contentPosition);
  if (_collider2D) _collider2D->SetSize(Vec2(camera->PixelSize()));

  SceneObject& content = _scrollContent->Object();
  Vec3 place = content.Position();
  // The content moves against the start: a start x of 3 puts it at -3, with its height and depth
  // kept.
  content.SetPosition({-item.StartPosition().x, place.y, place.z});
}

}  // namespace Coloring
