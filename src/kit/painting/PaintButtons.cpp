/*
 * Turns taps on mode and colour buttons into calls on the canvas. A brush button tilts itself,
 * straightens the buttons of other modes, then passes the canvas a brush or disc at the wanted
 * scale; a pattern button passes the tiled picture it prepared on its first frame. A colour button
 * passes on its sprite's colour and lowers itself while the others rise. Without a canvas the
 * buttons still move but paint nothing.
 */
#include "kit/painting/PaintButtons.h"

#include "engine/render/renderers/SpriteRenderer.h"

namespace VezodOdod::CoreFramework::inline PaintingModule {

namespace {

// What a pattern mode paints with: a disc this wide says where the pattern shows.
constexpr int PatternBrushSize = 20;
constexpr int PencilSize = 5;

// Rounds to the nearest whole size, never below 1: 5 at scale 0.5 is 2.5 and gives 3, while 5 at
// 0.05 rounds to 0 and gives 1.
int Sized(int size, float scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

bool IsPattern(DrawMode mode) {
  return mode == DrawMode::Rail || mode == DrawMode::Sand || mode == DrawMode::Pattern;
}

}  // namespace

void RUBrush::OnFirstFrame() {
  PaintButton::OnFirstFrame();
  // Relies on the base call above, which finds the canvas whose size the tiled picture takes.
  if (_canvas && IsPattern(_DrawMode)) m_Pixels = _canvas->PreReadTex(_Brush);
}

std::shared_ptr<Texture> RUBrush::Scaled(float scale) {
  if (!_Brush || scale == 1) return _Brush;
  // Keeps one resized copy, so repeated taps at the same scale do not resample the picture.
  if (!_scaled || _scale != scale) {
    Vec2Int size = glm::max(Vec2Int(glm::round(Vec2(_Brush->Size()) * scale)), Vec2Int(1));
    _scaled = Texture::Create(_Brush->Pixels().Resized(size));
    _scale = scale;
  }
  return _scaled;
}

void RUBrush::ChooseScaled(float scale) {
  Object().SetLocalAngles({0, 0, 30});
  // This button is in the list too; it stays tilted because `Reset` skips buttons of the mode
  // passed in.
  for (const Ref<RUBrush>& each : Siblings<RUBrush>()) each->Reset(_DrawMode);
  // A button that another control drives may be disabled, and so have had no first frame.
  if (!_canvas) RUBrush::OnFirstFrame();
  if (!_canvas) return;
  switch (_DrawMode) {
    case DrawMode::Pencil:
      return _canvas->UsePencil(Sized(PencilSize, scale));
    case DrawMode::Brush:
      return _canvas->UseBrush(Scaled(scale));
    case DrawMode::Spray:
      return _canvas->UseSpray(Scaled(scale));
    case DrawMode::Scatter:
      return _canvas->UseScatter(Scaled(scale));
    case DrawMode::ScatterPro:
      return;
    case DrawMode::Rail:
    case DrawMode::Sand:
    case DrawMode::Pattern:
      return _canvas->UseWipe(_DrawMode, m_Pixels, Sized(PatternBrushSize, scale));
    case DrawMode::Paster:
      return _canvas->UsePaster(Scaled(scale), true);
    case DrawMode::Rainbow:
      return _canvas->UseRainbow(Scaled(scale));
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
  // Compares squared distance, so colours within 0.00001 of each other count as the same and the
  // chosen button, also in the list, stays lowered.
  if (glm::dot(apart, apart) >= 1e-10f) {
    Object().SetLocalPosition({Object().LocalPosition().x, 0, 0});
  }
}

}  // namespace VezodOdod::CoreFramework::inline PaintingModule
