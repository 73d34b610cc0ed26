#pragma once

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace VezodOdod::UITools {

// How a rectangle lay. Its place follows from the pivot, the anchors, `SizeDelta` and
// `AnchoredPosition3D`; data may leave out the rest.
struct RectLayoutData {
  static RectLayoutData Of(const RectTransform& rect);
  void ApplyTo(RectTransform& rect) const;

  Vec2 Pivot{0.5f};
  engine::Rect Rect;
  Vec2 AnchoredPosition, AnchorMax{0.5f}, AnchorMin{0.5f}, OffsetMax, OffsetMin, SizeDelta;
  Vec3 AnchoredPosition3D;
  bool IsActive = true;

  ENGINE_RECORD(RectLayoutData,
                Fields(Pivot, Rect, AnchoredPosition, AnchorMax, AnchorMin, OffsetMax, OffsetMin,
                       SizeDelta, AnchoredPosition3D, IsActive));
};

struct UISnapshot {
  std::string _name;
  // One for each of the saver's rectangles.
  std::vector<RectLayoutData> rectLayoutDatas;

  ENGINE_RECORD(UISnapshot, Fields(_name, rectLayoutDatas));
};

// Keeps named layouts of a group of rectangles, and switches between them.
class UISnapshotSaver : public Component {
 public:
  // Adds the present layout as "Default Name". Without a list of rectangles it takes all at and
  // below its object.
  void CreateSnapshot();
  // Rectangles beyond the snapshot's records stay as they are.
  void LoadSnapshot(const std::string& name);
  void LoadSnapshotFromEditor() { LoadSnapshot(_snapshotName); }

 private:
  std::vector<UISnapshot> _snapshots;
  std::vector<Ref<RectTransform>> _uiRects;
  std::string _snapshotName;

  ENGINE_COMPONENT(UISnapshotSaver, Component, Fields(_snapshots, _uiRects, _snapshotName),
                   Operations(CreateSnapshot, LoadSnapshot, LoadSnapshotFromEditor));
};

}  // namespace VezodOdod::UITools
