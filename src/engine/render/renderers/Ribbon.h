#pragma once

#include <span>
#include <vector>

#include "engine/curves/Curve.h"
#include "engine/curves/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A band along a row of points, facing the camera: what lines and trails have in common. Its width
// is in world units, whatever the object's scale. Widths and colours run from 0 at its start to 1
// at its end. A sprite, or else the material's texture, is stretched along it.
class Ribbon : public Renderer {
 public:
  // Multiplies the width curve.
  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  const Curve& WidthCurve() const { return _widthCurve; }
  void SetWidthCurve(const Curve& curve) { _widthCurve = curve; }
  float StartWidth() const { return _width * _widthCurve.Evaluate(0); }
  float EndWidth() const { return _width * _widthCurve.Evaluate(1); }
  // Replaces the width and its curve.
  void SetWidths(float start, float end);

  const Gradient& Colors() const { return _colors; }
  void SetColors(const Gradient& colors) { _colors = colors; }
  void SetColors(Color start, Color end) { _colors.keys.assign({{0, start}, {1, end}}); }
  // Multiplies the gradient.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  void SetRoundEnds(bool round) { _roundEnds = round; }

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override { DrawBand(batcher, Color::White); }
  bool IsBlank() const override { return _width <= 0 || _color.a <= 0; }
  bool IsFor(const Camera& camera) const override {
    return !_drawnByCanvas && Renderer::IsFor(camera);
  }

  // While a canvas draws it among its graphics (see `CanvasRibbon`), no camera does.
  void SetDrawnByCanvas(bool drawn) { _drawnByCanvas = drawn; }
  // `shade` multiplies its colours.
  void DrawBand(Batcher& batcher, Color shade);

 protected:
  Ribbon() = default;

  // Appends its points, in the world and from start to end.
  virtual void ListPoints(std::vector<Vec3>& points) const = 0;

 private:
  // Valid until the next call on any ribbon.
  std::span<const Vec3> DistinctPoints() const;

  float _width = 0.1f;
  Curve _widthCurve = Curve::Constant(1);
  Color _color;
  Gradient _colors;
  std::shared_ptr<Sprite> _sprite;
  bool _roundEnds = false;
  // When above 0, the material's texture repeats at this distance instead of being stretched.
  float _tileLength = 0;
  bool _drawnByCanvas = false;

  ENGINE_COMPONENT(Ribbon, Renderer,
                   Fields(_width, _widthCurve, _color, _colors, _sprite, _roundEnds, _tileLength),
                   Operations(SetWidth, SetColor));
};

}  // namespace engine
