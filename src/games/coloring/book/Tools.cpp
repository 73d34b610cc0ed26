/*
 * Choosing a tool starts in PaletteTool::Choose, which sets up the brush, stores its name and
 * calls the parent's ShowCurrentTool. That moves the panels and then passes OnToggleChange to
 * every tool in the row, so the chosen one rises, the others go down and `isSelected` is updated.
 * Separately, an enabled tool listens to its palette selector and redraws its parts when the paint
 * changes.
 */
#include "games/coloring/book/Tools.h"

#include <algorithm>

#include "analytics/AppTrackZolt.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/KeyValueStore.h"

namespace ColoringBook {

bool TypeOfTools::Serves(ToolTypes type) const {
  return std::ranges::find(toolTypes, type) != toolTypes.end();
}

void ScrollBarSelect::OnFirstFrame() {
  for (const AnimationPanel& each : panel) {
    if (each.rectTransform) each.rectTransform->SetAnchoredPosition(each.startPosition);
  }
}

void ScrollBarSelect::ScrollMovement(ToolTypes type) {
  // A new choice cancels a swap still pending, so the palettes follow the latest type. With
  // `_duration` 0.2 the swap comes at 0.1 seconds, the panels reach `startPosition` at 0.2 and, if
  // the tool is served, `endPosition` at 0.4.
  _panelTween.Kill();
  _panelTween = Tweens::DelayedCall(_duration * 0.5f, this, [this, type] {
    for (const Ref<TypeOfTools>& palette : typeOfToolsPaint) {
      if (palette) palette->Object().SetActive(palette->Serves(type));
    }
  });
  // Default keeps the panels out even if a palette lists it.
  bool served = type != ToolTypes::Default &&
                std::ranges::any_of(typeOfToolsPaint, [type](const Ref<TypeOfTools>& palette) {
                  return palette && palette->Serves(type);
                });
  for (const AnimationPanel& each : panel) {
    if (!each.rectTransform) continue;
    Tweens::Kill(each.rectTransform);
    Tween out = Tweens::AnchoredMove(each.rectTransform, each.startPosition, _duration);
    if (!served) continue;
    out.OnComplete(this, [this, each] {
      if (each.rectTransform) Tweens::AnchoredMove(each.rectTransform, each.endPosition, _duration);
    });
  }
}

void PaletteTool::OnCreate() {
  if (Object().ChildCount() > 0) _childObject = Object().Child(0);
  if (Object().Parent()) parent = Object().Parent()->GetComponent<PaletteToolsController>();
}

void PaletteTool::OnFirstFrame() {
  if (_childObject) _startPosition = _childObject->LocalPosition().y;
}

void PaletteTool::SetRestPlace(Vec2 place) {
  // A layout can be applied before OnCreate has found the face, so it is looked up here too.
  if (!_childObject && Object().ChildCount() > 0) _childObject = Object().Child(0);
  if (!_childObject) return;
  _startPosition = place.y;
  Tweens::Kill(_childObject);
  // With a place.y of 1 and a rise of 0.25, a chosen tool's face goes to 1.25 and another's to 1.
  // A tween left running would pull it back towards the old height.
  float raised = isSelected ? _endPosition : 0;
  _childObject->SetLocalPosition({place.x, place.y + raised, _childObject->LocalPosition().z});
}

void PaletteTool::OnEnable() {
  if (!paintsSelector || toolTypes == ToolTypes::Default) return;
  paintsSelector->onChangePaints.Add(this, &PaletteTool::ShowPaint);
  // The paint may have changed while the tool was disabled and not listening.
  ShowPaint();
}

void PaletteTool::OnDisable() {
  if (paintsSelector) paintsSelector->onChangePaints.RemoveAllOf(this);
}

void PaletteTool::ShowPaint() {
  const auto& items = paintsSelector->Items();
  int id = paintsSelector->Current();
  // An index outside the list or an empty entry leaves the parts as they were.
  if (id < 0 || id >= std::ssize(items) || !items[id]) return;
  Ref<PaletteItem> item = items[id];
  if (auto colour = item->GetComponent<BrushColorToggleController>()) {
    for (Ref<SpriteRenderer> part : paletteObjectparts) {
      if (part) part->SetColor(colour->GetColor());
    }
    return;
  }
  // A pattern shows as its item does.
  if (item->Object().ChildCount() == 0) return;
  auto picture = item->Object().Child(0)->GetComponent<canvas::Image>();
  if (!picture || !picture->GetSprite()) return;
  for (Ref<SpriteRenderer> part : paletteObjectparts) {
    if (part) part->SetSprite(picture->GetSprite());
  }
}

std::string PaletteTool::BrushName() const {
  return brush ? brush->Object().Name() : Object().Name();
}

void PaletteTool::Choose(bool tapped) {
  if (brush) {
    brush->ChooseScaled(scale);
    // Patterns and stickers show their own colours, over which the line colour is white.
    if (brush->Canvas() && (toolTypes == ToolTypes::Patterns || toolTypes == ToolTypes::Stickers)) {
      brush->Canvas()->SetColor({1, 1, 1, 1});
    }
  }
  // The canvas's name keeps the brush of the last tool chosen, with which the next page opens.
  if (brush && brush->Canvas()) {
    KeyValueStore::SetString(brush->Canvas()->Object().Name(), BrushName());
    KeyValueStore::Save();
  }
  if (tapped) AppTrackZolt::Current().SendEventPaintToolClick(Object().Name());
  // This reaches OnToggleChange on this tool too, which sets `isSelected`; further taps are then
  // ignored until another tool is chosen.
  if (parent) parent->ShowCurrentTool(toolId, toolTypes);
  if (tapped && SoundController::instance) SoundController::instance->OnDefaultTapSound();
}

void PaletteTool::OnToggleChange(bool isChanged) {
  if (isChanged) player.ChangeToMySound();
  if (_childObject) {
    Tweens::Kill(_childObject);
    // Both targets are counted from the rest height, not from where the face is now, so repeated
    // calls don't add up.
    Tweens::LocalMoveY(_childObject, isChanged ? _startPosition + _endPosition : _startPosition,
                       RaiseSeconds);
  }
  if (selectedObject) selectedObject->SetActive(isChanged);
  isSelected = isChanged;
}

void PaletteToolsController::OnCreate() {
  tools.clear();
  for (SceneObject& child : Object().Children()) {
    if (auto tool = child.GetComponent<PaletteTool>()) {
      // The id must equal the index in `tools`, as ShowCurrentTool compares the two. Children
      // without a PaletteTool take no number: a tool, an ornament and a tool give 0 and 1.
      tool->toolId = std::ssize(tools);
      tools.push_back(tool);
    }
  }
}

void PaletteToolsController::ShowCurrentTool(int id, ToolTypes type) {
  if (scrollBar) scrollBar->ScrollMovement(type);
  for (int i = 0; i < std::ssize(tools); ++i) {
    if (tools[i]) tools[i]->OnToggleChange(i == id);
  }
}

}  // namespace ColoringBook
