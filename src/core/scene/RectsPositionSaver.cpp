/*
 * Takes a snapshot of the layout's rectangles and later writes it back, waiting two frames around
 * the work.
 */
#include "core/scene/RectsPositionSaver.h"

#include "engine/canvas/layout/Layout.h"

namespace VelmoCore::Utils::RectSaver {
namespace {

Task<> TwoFrames() {
  co_await NextFrame();
  co_await NextFrame();
}

}  // namespace

Task<> RectsPositionSaver::SaveProperties() {
  // A new save replaces the earlier one, so snapshots do not stack.
  _saved.clear();
  for (const Ref<RectTransform>& rect : FindComponents<RectTransform>()) {
    _saved.emplace_back(rect,
                        RectProperty{rect->Pivot(), rect->AnchoredPosition(), rect->AnchorMax(),
                                     rect->AnchorMin(), rect->SizeDelta()});
  }
  // This is no coroutine: the snapshot is complete when the call returns, even if the task is not
  // awaited.
  return TwoFrames();
}

Task<> RectsPositionSaver::RevertRects() {
  if (_saved.empty()) co_return;
  co_await TwoFrames();
  for (const auto& [rect, saved] : _saved) {
    // The rectangle may have been destroyed since the save.
    if (!rect) continue;
    // Keeps x and y and resets only the depth.
    rect->Object().SetLocalPosition({Vec2(rect->Object().LocalPosition()), 0});
    rect->SetPivot(saved.pivot);
    rect->SetAnchors(saved.anchorMin, saved.anchorMax);
    rect->SetSizeDelta(saved.sizeDelta);
    rect->SetAnchoredPosition(saved.anchoredPosition);
  }
  Layout::Flush();
}

}  // namespace VelmoCore::Utils::RectSaver
