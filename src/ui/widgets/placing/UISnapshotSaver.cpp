/*
 * Copies the layouts of rectangles into named records and writes them back. Records and rectangles
 * are paired by their place in the two lists, so reordering `_uiRects` would hand old layouts to
 * the wrong ones.
 */
#include "ui/widgets/placing/UISnapshotSaver.h"

#include "core/extensions/Extensions.h"

namespace VezodOdod::UITools {

RectLayoutData RectLayoutData::Of(const RectTransform& rect) {
  return {.Pivot = rect.Pivot(),
          .Rect = rect.LocalRect(),
          .AnchoredPosition = rect.AnchoredPosition(),
          .AnchorMax = rect.AnchorMax(),
          .AnchorMin = rect.AnchorMin(),
          .OffsetMax = rect.OffsetMax(),
          .OffsetMin = rect.OffsetMin(),
          .SizeDelta = rect.SizeDelta(),
          .AnchoredPosition3D = {rect.AnchoredPosition(), rect.Object().LocalPosition().z},
          .IsActive = rect.Object().IsActiveSelf()};
}

void RectLayoutData::ApplyTo(RectTransform& rect) const {
  rect.SetPivot(Pivot);
  rect.SetAnchors(AnchorMin, AnchorMax);
  rect.SetSizeDelta(SizeDelta);
  rect.SetAnchoredPosition(AnchoredPosition3D);
  // The recorded z was read from the local position, so it returns there.
  VelmoCore::Utils::Extensions::SetLocalPositionZ(rect.Object(), AnchoredPosition3D.z);
  rect.Object().SetActive(IsActive);
}

void UISnapshotSaver::CreateSnapshot() {
  // The list found here is kept, so rectangles added below the object later are not picked up by
  // further snapshots.
  if (_uiRects.empty()) _uiRects = Object().GetComponentsInChildren<RectTransform>(Search::All);
  UISnapshot& snapshot = _snapshots.emplace_back("Default Name");
  for (const Ref<RectTransform>& rect : _uiRects) {
    snapshot.rectLayoutDatas.push_back(RectLayoutData::Of(*rect));
  }
}

void UISnapshotSaver::LoadSnapshot(const std::string& name) {
  // The first match wins: of several still called "Default Name", the oldest is loaded.
  auto snapshot = std::ranges::find(_snapshots, name, &UISnapshot::_name);
  if (snapshot == _snapshots.end()) return Log::Warning("Cant find snapshot with name {}", name);
  const std::vector<RectLayoutData>& layouts = snapshot->rectLayoutDatas;
  for (size_t i = 0; i < std::min(_uiRects.size(), layouts.size()); ++i) {
    layouts[i].ApplyTo(*_uiRects[i]);
  }
}

}  // namespace VezodOdod::UITools
