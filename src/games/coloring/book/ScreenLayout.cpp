/*
 * Picks a layout by the camera's aspect and applies it in steps: tool scales and rest places, then
 * the row, then the bar's position. Resize runs at creation and on each Resized event, and looks
 * up the main camera afresh every time. The row step depends on the scale step, since widths are
 * measured with the scales already set.
 */
#include "games/coloring/book/ScreenLayout.h"

#include "engine/render/renderers/SpriteRenderer.h"

namespace ColoringBook {

const AspectParameters* AspectData::For(float aspect) const {
  for (const AspectParameters& parameters : _aspectParameters) {
    // The comparison is strict and the first hit wins, so entries must run from wide to narrow.
    // With 2.0, 1.5 and 1.2, an aspect of 1.78 takes 1.5, and exactly 1.5 takes 1.2.
    if (parameters.Aspect() < aspect) return &parameters;
  }
  return nullptr;
}

void ResizingByAspectRation::OnCreate() {
  Screen::Resized().Add(this, &ResizingByAspectRation::Resize);
  Resize();
}

void ResizingByAspectRation::OnDestroy() {
  Screen::Resized().Remove(this, &ResizingByAspectRation::Resize);
}

void ResizingByAspectRation::Resize() {
  _camera = Camera::Main();
  if (!_camera || !_aspectData) return;
  if (const AspectParameters* parameters = _aspectData->For(_camera->Aspect())) {
    Apply(*parameters);
  }
}

void ResizingByAspectRation::Apply(const AspectParameters& p) {
  for (const Ref<PaletteTool>& tool : palettes) {
    if (!tool) continue;
    Vec2 scale = p.PaletteDefaultScale();
    for (const PaletteParameters& own : p.ParametersList()) {
      if (own.ToolTypes() != tool->Type()) continue;
      scale = own.PaletteLocalScale();
      tool->SetRestPlace(own.PaletteAnchorMin());
    }
    tool->Object().SetLocalScale({scale.x, scale.y, 1});
  }
  Arrange(p.PaletteToolsOffsetMin(), p.PaletteToolsOffsetMax(), p.VerticalLayoutGroupSpacing());
  if (toolsPanel) {
    Vec3 view = _camera ? _camera->Object().Position() : Vec3();
    // OrthographicSize is half the view's height: a camera at y 0 with size 5 has its bottom edge
    // at -5.
    float bottom = _camera ? view.y - _camera->OrthographicSize() : 0;
    Vec2 offset = p.ToolsOffset();
    toolsPanel->SetPosition({view.x + offset.x, bottom + offset.y, toolsPanel->Position().z});
  }
}

void ResizingByAspectRation::Arrange(Vec2 min, Vec2 max, float spacing) {
  if (!paletteTools) return;
  // Each tool is as wide as its face.
  std::vector<std::pair<Ref<SceneObject>, float>> row;
  float width = 0;
  for (SceneObject& child : paletteTools->Children()) {
    if (!child.IsActiveSelf()) continue;
    float wide = 0;
    if (child.ChildCount() > 0) {
      if (auto face = child.Child(0)->GetComponent<SpriteRenderer>()) wide = face->Size().x;
    }
    wide *= child.LocalScale().x;
    row.emplace_back(child, wide);
    width += wide;
  }
  if (row.empty()) return;
  width += spacing * static_cast<float>(row.size() - 1);
  Vec2 middle = (min + max) * 0.5f;
  // Widths 2 and 4 with spacing 1 make 7; around a middle of 0 the row starts at -3.5 and the
  // centres fall at -2.5 and 1.5.
  float x = middle.x - width * 0.5f;
  for (auto& [tool, wide] : row) {
    tool->SetLocalPosition({x + wide * 0.5f, middle.y, tool->LocalPosition().z});
    x += wide + spacing;
  }
}

}  // namespace ColoringBook
