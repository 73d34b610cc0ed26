#include "kit/painting/PaintButtons.h"

#include "engine/render/renderers/SpriteRenderer.h"

namespace VezodOdod::CoreFramework::inline PaintingModule {

namespace {

// What a pattern mode paints with: a disc this wide says where the pattern shows.
constexpr int PatternBrushSize = 20;

bool IsPattern(DrawMode mode) {
  return mode == DrawMode::Rail || mode == DrawMode::Sand || mode == DrawMode::Pattern;
}

}  // namespace

void RUBrush::OnFirstFrame() {
  PaintButton::OnFirstFrame();
  if (_canvas && IsPattern(_DrawMode)) m_Pixels = _canvas->PreReadTex(_Brush);
}

void RUBrush::Choose() {
  Object().SetLocalAngles({0, 0, 30});
  for (const Ref<RUBrush>& each : Siblings<RUBrush>()) each->Reset(_DrawMode);
  // A button that another control drives may be disabled, and so have had no first frame.
  if (!_canvas) RUBrush::OnFirstFrame();
  if (!_canvas) return;
  switch (_DrawMode) {
    case DrawMode::Pencil:
      return _canvas->UsePencil(5);
    case DrawMode::Brush:
      return _canvas->UseBrush(_Brush);
    case DrawMode::Spray:
      return _canvas->UseSpray(_Brush);
    case DrawMode::Scatter:
      return _canvas->UseScatter(_Brush);
    case DrawMode::ScatterPro:
      return;
    case DrawMode::Rail:
    case DrawMode::Sand:
    case DrawMode::Pattern:
      return _canvas->UseWipe(_DrawMode, m_Pixels, PatternBrushSize);
    case DrawMode::Paster:
      return _canvas->UsePaster(_Brush, true);
    case DrawMode::Rainbow:
      return _canvas->UseRainbow(_Brush);
  }
}

void RUBrush::Reset(DrawMode mode) {
  if (mode != _DrawMode) Object().SetLocalRotation({1, 0, 0, 0});
}

Color RUColor::Own() const {
  auto sprite = GetComponent<SpriteRenderer>();
  return sprite ? sprite->GetColor() : Color{1, 1, 1, 1};
}

void RUColor::Choose() {
  Color own = Own();
  if (_canvas) _canvas->SetColor(Color32::From(own).ToColor());
  Object().SetLocalPosition({Object().LocalPosition().x, -0.8f, 0});
  for (const Ref<RUColor>& each : Siblings<RUColor>()) each->Reset(own);
}

void RUColor::Reset(Color colour) {
  Color own = Own();
  Vec4 apart = Vec4(own.r, own.g, own.b, own.a) - Vec4(colour.r, colour.g, colour.b, colour.a);
  if (glm::dot(apart, apart) >= 1e-10f) {
    Object().SetLocalPosition({Object().LocalPosition().x, 0, 0});
  }
}

}  // namespace VezodOdod::CoreFramework::inline PaintingModule
